/*
 * Stands between the raw memory blocks and the model. For settings, totals and log headers it
 * tests length and checksum first, and only then creates the object and has the layout functions
 * fill it, so a damaged block gives null and no half-filled object. Encoding goes the other way:
 * the layout functions build the bytes and the checksum is added last. Logs differ, as their
 * reader fills an existing activity and reports damage by an exception, which is turned into a
 * warning here.
 */
#include "communication/R9GPS/R9GPSDecoder.h"

#include "communication/ChecksumUtil.h"
#include "communication/R9GPS/DecodeError.h"
#include "communication/R9GPS/R9GPSBlocks.h"
#include "communication/R9GPS/R9GPSLogReader.h"
#include "communication/codec/BitField.h"
#include "communication/codec/DeviceCoding.h"
#include "core/logging/ErrorLogging.h"
#include "model/dataProvider/LanguageOptions.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/totalvalues/TotalsR9GPS.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <array>
#include <utility>

namespace kelvo {
namespace {

constexpr int GPS_COMPUTER_MODEL = 0xA0;

constexpr BitField MODEL{0};
constexpr BitField VERSION_MINOR{1, 0, 4};
// Major and minor version share one byte, the major in the upper half. A byte of 0x1C is version
// 1.12 and becomes "101200", since the minor isn't padded or cut.
constexpr BitField VERSION_MAJOR{1, 4, 4};
// Six bytes from byte 5 on, too wide for 32 bits, hence the 64-bit read.
constexpr BitField SERIAL_NUMBER{5, 0, 48};

// The position is the stored code. German comes second here but last in the list of the wireless
// computer, so the two can't share one list.
const std::array LANGUAGES{LanguageUnit::ENGLISH, LanguageUnit::GERMAN, LanguageUnit::FRENCH, LanguageUnit::ITALIAN,
                           LanguageUnit::SPANISH, LanguageUnit::DUTCH,  LanguageUnit::POLISH};

// Works on its own copy of the block and uses the seed for memory blocks, which differs from that
// of frames.
Bytes withChecksum(Bytes block)
{
    ChecksumUtil::addCommandChecksumm(block, coding::BLOCK_CHECKSUM_SEED);
    return block;
}

}  // namespace

R9GPSDecoder::R9GPSDecoder()
{
    // Done on construction, so that no decoding can raise a warning or error before the logging
    // knows this source.
    ErrorLogging::getInstance().addTarget(this);
}

R9GPSDecoder& R9GPSDecoder::getInstance()
{
    return RunScope::instance<R9GPSDecoder>();
}

bool R9GPSDecoder::isValidChecksum(ByteSpan block, unsigned seed)
{
    return coding::hasChecksum(block, seed);
}

std::shared_ptr<Unit> R9GPSDecoder::decodeInitialInformation(ByteSpan block)
{
    // The size is tested first, so that the model is never read from a block that is too short.
    // The serial number ends furthest back, which makes 11 bytes the minimum.
    if (block.size() < SERIAL_NUMBER.byte + SERIAL_NUMBER.byteCount() || MODEL.read(block) != GPS_COMPUTER_MODEL) {
        raiseWarning(u"unit model not supported"_s);
        return nullptr;
    }
    auto unit = std::make_shared<UnitR9GPS>();
    unit->serialNumber = QString::number(SERIAL_NUMBER.read<qint64>(block));
    // The form in which the firmware-update service names versions: 1.2 is "10200".
    unit->softwareRevision =
        QString::number(VERSION_MAJOR.read(block)) + u'0' + QString::number(VERSION_MINOR.read(block)) + u"00"_s;
    return unit;
}

std::shared_ptr<Settings> R9GPSDecoder::decodeSettings(ByteSpan block, const std::shared_ptr<Unit>& unit)
{
    if (!coding::isIntact(block, SETTINGS_SIZE)) {
        raiseError(DecodeError::WRONG_CHECKSUM);
        return nullptr;
    }
    auto settings = std::make_shared<SettingsR9GPS>();
    settings->unit = unit;
    r9gps::readSettings(block, *settings);
    return settings;
}

std::optional<Bytes> R9GPSDecoder::encodeSettings(const Unit& unit)
{
    // The cast gives null both for a unit without settings and for settings of another family, so
    // one test covers the two cases.
    const auto settings = std::dynamic_pointer_cast<SettingsR9GPS>(unit.currentSettings);
    if (!settings)
        return std::nullopt;
    return withChecksum(r9gps::writeSettings(*settings));
}

QString R9GPSDecoder::decodeLanguage(int code)
{
    return coding::decodeCode(LANGUAGES, code);
}

int R9GPSDecoder::encodeLanguage(const SettingsR9GPS& settings)
{
    return coding::encodeCode(LANGUAGES, settings.language);
}

std::shared_ptr<Totals> R9GPSDecoder::decodeTotals(ByteSpan block, const std::shared_ptr<Unit>& unit)
{
    if (!coding::isIntact(block, TOTALS_SIZE)) {
        raiseError(DecodeError::WRONG_CHECKSUM);
        return nullptr;
    }
    auto totals = std::make_shared<TotalsR9GPS>();
    totals->unit = unit;
    r9gps::readTotals(block, *totals);
    return totals;
}

Bytes R9GPSDecoder::encodeTotals(const Totals& totals)
{
    return withChecksum(r9gps::writeTotals(totals));
}

std::shared_ptr<Activity> R9GPSDecoder::decodeLogHeader(ByteSpan block, const std::shared_ptr<Unit>& unit)
{
    if (!coding::isIntact(block, LOG_HEADER_SIZE)) {
        raiseWarning(DecodeError::WRONG_CHECKSUM);
        return nullptr;
    }
    // The unit's type decides which kind of activity is created, so the unit has to be known
    // before its headers are decoded.
    auto log = ActivityFactory::createActivityFromUnitType(unit);
    r9gps::readLogHeader(block, *log);
    return log;
}

bool R9GPSDecoder::decodeLog(Activity& activity, ByteSpan data)
{
    // Only damage found by the reader is caught. Other exceptions pass on to the caller.
    try {
        R9GPSLogReader(activity).read(data);
        return true;
    } catch (const DecodeError& error) {
        raiseWarning(error.message, error.id);
        return false;
    }
}

}  // namespace kelvo
