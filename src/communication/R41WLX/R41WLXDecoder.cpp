/*
 * Checks the unit's memory blocks and converts them to model objects and back; the byte layouts
 * themselves lie in `R41WLXBlocks`. Reading tests the whole block before any field is used, and
 * writing fills in the fields before the checksum, which depends on them. The codec remembers the
 * current unit and its settings between calls, so `setUnit` belongs before the decoding of
 * settings and log headers.
 */
#include "communication/R41WLX/R41WLXDecoder.h"

#include "communication/ChecksumUtil.h"
#include "communication/R41WLX/R41WLXBlocks.h"
#include "communication/R41WLX/R41WLXLogReader.h"
#include "communication/codec/DeviceCoding.h"
#include "core/logging/ErrorLogging.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/dataProvider/WheelsizeUnit.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/activity/ActivityFactory.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kelvo {
namespace {

/// Follows the checksum of the settings and totals blocks.
constexpr std::array<std::uint8_t, 4> TRAILER{0xFF, 0xC9, 0x9A, 0x3B};

bool isSealed(ByteSpan block, std::size_t size)
{
    // The size is compared first, because `first` and `last` need a block that is long enough. In
    // a settings block of 39 bytes the checksum is at offset 34 and the trailer at 35 to 38.
    return block.size() == size && coding::hasChecksum(block.first(size - TRAILER.size())) &&
           std::ranges::equal(block.last(TRAILER.size()), TRAILER);
}

// Must be the last step of encoding, since a later change to the data would make the checksum
// wrong.
void seal(Bytes& block)
{
    // For the 69 bytes of a totals block this gives 64, and the checksum covers bytes 0 to 63.
    const std::size_t checksumOffset = block.size() - TRAILER.size() - 1;
    block[checksumOffset] =
        ChecksumUtil::calculateCrcValue(ByteSpan(block).first(checksumOffset), coding::BLOCK_CHECKSUM_SEED);
    std::ranges::copy_backward(TRAILER, block.end());
}

QString selectionMode(const QString& tireSize)
{
    return tireSize == WheelsizeUnit::S_OTHER ? WheelSizeSelectionMode::MANUAL : WheelSizeSelectionMode::TIRE;
}

}  // namespace

R41WLXDecoder::R41WLXDecoder()
{
    ErrorLogging::getInstance().addTarget(this);
}

R41WLXDecoder& R41WLXDecoder::getInstance()
{
    return RunScope::instance<R41WLXDecoder>();
}

bool R41WLXDecoder::isValidCheckSum(ByteSpan reply)
{
    if (reply.size() < 3)
        return false;
    // In the usual reply of three bytes the last one is on both sides, so all depends on the status at offset 1.
    int sum = reply[1] ^ reply[2];
    // With five bytes, bytes 1, 2 and 3 are combined and compared with byte 4. Byte 0 doesn't
    // count.
    for (std::size_t i = 3; i + 1 < reply.size(); ++i)
        sum ^= reply[i];
    return sum == reply.back();
}

bool R41WLXDecoder::isValidTotalsBlock(ByteSpan block)
{
    return isSealed(block, TOTALS_SIZE);
}

void R41WLXDecoder::setUnit(const std::shared_ptr<Unit>& unit)
{
    if (!unit || !unit->offers<UnitR41WLX>())
        return;
    // If the previous unit no longer exists, nothing shows that this is the same device, so the
    // settings go as well.
    if (const auto previous = _myUnit.lock(); !previous || previous->GUID() != unit->GUID())
        _myUnitSettings.reset();
    // Held weakly, so the codec doesn't keep a unit alive that the session has let go.
    _myUnit = unit;
}

void R41WLXDecoder::setSettings(const std::shared_ptr<Settings>& settings)
{
    if (auto wireless = std::dynamic_pointer_cast<SettingsR41WLX>(settings))
        _myUnitSettings = std::move(wireless);
}

std::shared_ptr<SettingsR41WLX> R41WLXDecoder::decodeSettings(ByteSpan block)
{
    if (!isSealed(block, SETTINGS_SIZE)) {
        raiseError(u"R41WLXDecoder > decodeSettings: invalid checksum"_s);
        return nullptr;
    }
    // A fresh object, so settings handed out earlier keep their values.
    _myUnitSettings = std::make_shared<SettingsR41WLX>();
    _myUnitSettings->unit = _myUnit;
    r41wlx::readSettings(block, *_myUnitSettings);
    return _myUnitSettings;
}

std::optional<Bytes> R41WLXDecoder::encodeSettings()
{
    if (!_myUnitSettings)
        return std::nullopt;

    // These have no editor or only two values on the unit; the model is to show what the unit then holds.
    SettingsR41WLX& settings = *_myUnitSettings;
    // These changes reach everyone who holds the same settings object, not just the block.
    settings.wheelSize1Mode = selectionMode(settings.tireSize1);
    settings.wheelSize2Mode = selectionMode(settings.tireSize2);
    // Every mode other than the 12-hour one, even an unknown value, is sent as 24-hour.
    if (settings.clockMode != ClockUnit::CLOCK_12H)
        settings.clockMode = ClockUnit::CLOCK_24H;

    Bytes block(SETTINGS_SIZE);
    r41wlx::writeSettings(block, settings);
    seal(block);
    return block;
}

std::shared_ptr<TotalsR41WLX> R41WLXDecoder::decodeTotals(ByteSpan block, const std::shared_ptr<Unit>& unit)
{
    if (!isValidTotalsBlock(block)) {
        raiseError(u"R41WLXDecoder > decodeTotals: invalid data"_s);
        return nullptr;
    }
    auto totals = std::make_shared<TotalsR41WLX>();
    // The unit comes from the caller and not from `_myUnit`, so totals can be decoded for a unit
    // that isn't the current one.
    totals->unit = unit;
    r41wlx::readTotals(block, *totals);
    return totals;
}

Bytes R41WLXDecoder::encodeTotals(const TotalsR41WLX& totals)
{
    Bytes block(TOTALS_SIZE);
    r41wlx::writeTotals(block, totals);
    seal(block);
    return block;
}

std::shared_ptr<Activity> R41WLXDecoder::decodeLogHeader(ByteSpan block)
{
    // Unlike settings and totals, a log header is not tested for the trailer.
    if (!coding::isIntact(block, LOG_HEADER_SIZE)) {
        raiseWarning(u"R41WLXDecoder > decodeLogHeader: invalid checksum"_s);
        return nullptr;
    }
    // The current unit decides which kind of log is created.
    auto log = ActivityFactory::createActivityFromUnitType(_myUnit.lock());
    r41wlx::readLogHeader(block, *log);
    return log;
}

bool R41WLXDecoder::decodeLog(Activity& activity, ByteSpan data)
{
    if (R41WLXLogReader(activity).read(data))
        return true;
    raiseWarning(u"R41WLXDecoder > decodeLog: log without records"_s);
    return false;
}

}  // namespace kelvo
