/*
 * Carries out the loads and writes of the GPS computer as chains of delayed steps around a cached
 * image of its memory. The first load fetches the whole image and accepts it only from the
 * expected unit. Settings, totals and unit information are then decoded from the cache, while log
 * headers and logs are read from the unit by address. Settings, totals and log deletion are
 * written by changing the image and sending it whole, so they need an earlier load. The number of
 * headers is cached apart from the image and is dropped more often.
 */
#include "communication/R9GPS/R9GPSHandler.h"

#include "communication/DockingStationHandler.h"
#include "communication/FirmwareVersionText.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/R9GPS/R9GPSProtocol.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/Activity.h"

#include <QStringList>

#include <utility>

namespace kelvo {
namespace {

/// The unit is paced by time: it needs this rest before every read, and a longer one after counting its logs.
constexpr auto READ_DELAY = 1000ms;
constexpr auto REST_AFTER_HEADER_COUNT = 1500ms;

// The count is a single byte of the reply, so it can't exceed 255.
constexpr std::size_t POSITION_HEADER_COUNT = 5;

R9GPSDecoder& decoder()
{
    return R9GPSDecoder::getInstance();
}

}  // namespace

using namespace r9gps;

QString R9GPSHandler::getFWOutputString(const QString& version)
{
    return displayVersion(version);
}

// Takes exactly two parts, as in "1.2". A text such as "1" or "1.2.3" gives "0".
QString R9GPSHandler::getInternalFWString(const QString& version)
{
    const QStringList parts = version.split(u'.');
    return parts.size() == 2 ? internalVersion(parts[0], parts[1]) : u"0"_s;
}

R9GPSHandler::R9GPSHandler()
{
    connect(&_agps, &AgpsDownload::loaded, this, &R9GPSHandler::onAgpsFileLoaded);
    // A failure of one host is only reported. The operation itself fails on the signal after the
    // last host.
    connect(&_agps, &AgpsDownload::attemptFailed, this, &UnitHandler::downloadError);
    connect(&_agps, &AgpsDownload::failed, this,
            [this](const QString& reason) { failOperation(u"AGPS url stream error: "_s + reason); });
}

std::shared_ptr<Unit> R9GPSHandler::unit() const
{
    return _unit;
}

void R9GPSHandler::setUnit(const std::shared_ptr<Unit>& unit)
{
    // A null unit and one of another type both end up null here, and the present unit then stays
    // in place.
    auto gpsUnit = std::dynamic_pointer_cast<UnitR9GPS>(unit);
    if (!gpsUnit) {
        raiseError(u"wrong unit"_s);
        return;
    }
    // Another serial number means another device, whose memory must not be mixed with the cached
    // image. For the same serial number the cache is kept, which saves reading everything again.
    if (_unit && _unit->serialNumber != gpsUnit->serialNumber) {
        _eeprom.reset();
        _headerCount.reset();
    }
    _unit = std::move(gpsUnit);
}

void R9GPSHandler::destructor()
{
    UnitHandler::destructor();
    disposeHandler();
    _write.cancel();
    _agps.cancel();
}

// Forgets the header count and the pending request but keeps the image, so a later load for the
// same unit can still use it.
void R9GPSHandler::disposeHandler()
{
    _headerCount.reset();
    abandonRequest();
}

void R9GPSHandler::read(const QString& command, std::size_t replyLength, ReplyAction onReply)
{
    // The command, the length and the reply action are copied into the step, because it runs after
    // this call has returned.
    runStepAfter(READ_DELAY, [this, command, replyLength, onReply = std::move(onReply)] {
        request(command, replyLength, onReply);
    });
}

void R9GPSHandler::startLoad()
{
    if (_eeprom) {
        loadFromKXDS();
        return;
    }
    read(CMD_GET_COMPLETE_EEPROM, readReplyLength(R9GPSMemoryImage::LENGTH_EEPROM - 1),
         [this](ByteSpan reply) { onImage(reply); });
}

// Reached with the image in place, either straight from `startLoad` or after it has been read. An
// unknown type finishes without a result signal.
void R9GPSHandler::loadFromKXDS()
{
    if (currentType == LOAD_UNIT_SETTINGS_FROM_DEVICE)
        loadSettings();
    else if (currentType == LOAD_TOTAL_VALUES_FROM_DEVICE)
        loadTotals();
    else if (currentType == LOAD_UNIT_LOG_DATA_HEADER_FROM_DEVICE)
        loadHeaders();
    else if (currentType == LOAD_UNIT_LOG_DATA_FROM_DEVICE)
        loadLogs();
    else if (currentType == DockingStationHandler::LOAD_UNIT_INFORMATION)
        loadUnitInformation();
    else
        finishOperation();
}

void R9GPSHandler::onImage(ByteSpan reply)
{
    const auto data = checkedData(reply);
    if (!data) {
        failOperation(u"wrong checksum"_s);
        return;
    }
    // The image stays local until the unit has been checked. Stored any earlier, the memory of a
    // foreign device could later be changed and written to this one.
    R9GPSMemoryImage image(*data);
    if (!checkUnit(decoder().decodeInitialInformation(image.initialInformation())))
        return;
    _eeprom = std::move(image);
    loadFromKXDS();
}

// The type has to match in every case. A different serial number is accepted only while unit
// information is loaded, because that load copies the serial number into the unit. Otherwise the
// operation is aborted first and the listeners are told afterwards: by a warning alone when
// nothing could be decoded, or else also by the event for the serial number or for the type.
bool R9GPSHandler::checkUnit(const std::shared_ptr<Unit>& found)
{
    const bool hasType = found && found->type == _unit->type;
    if (hasType &&
        (found->serialNumber == _unit->serialNumber || currentType == DockingStationHandler::LOAD_UNIT_INFORMATION))
        return true;

    disposeHandler();
    abortOperation();
    raiseWarning(found ? u"unit do not match"_s : u"cannot create unit"_s);
    if (hasType)
        emit eventUnitSerialNumberDoNotMatch();
    else if (found)
        emit eventUnitTypeDoNotMatch();
    return false;
}

void R9GPSHandler::loadSettings()
{
    if (auto settings = decoder().decodeSettings(_eeprom->settings(), _unit)) {
        _unit->currentSettings = std::move(settings);
        finishOperation(&UnitHandler::settingsLoadedFromUnitComplete);
    } else {
        // The decoder has already raised the error, so nothing more is reported here.
        abortOperation();
    }
}

void R9GPSHandler::loadTotals()
{
    if (auto totals = decoder().decodeTotals(_eeprom->totals(), _unit)) {
        _unit->currentTotals = std::move(totals);
        finishOperation(&UnitHandler::totalsLoadComplete);
    } else {
        abortOperation();
    }
}

void R9GPSHandler::loadUnitInformation()
{
    if (const auto found = decoder().decodeInitialInformation(_eeprom->initialInformation())) {
        _unit->serialNumber = found->serialNumber;
        _unit->softwareRevision = found->softwareRevision;
        emit unitInitialisedEvent({_unit});
    }
    finishOperation();
}

// Runs twice when the count isn't known: the first pass asks for it, and `onHeaderCount` stores it
// and comes back here. With a count of 0 the lists are emptied and nothing more is read.
void R9GPSHandler::loadHeaders()
{
    if (!_headerCount) {
        read(CMD_GET_LOG_HEADER_COUNT, BYTES_TO_RECEIVE_GET_LOG_HEADER_COUNT,
             [this](ByteSpan reply) { onHeaderCount(reply); });
    } else if (*_headerCount == 0) {
        _unit->loadedLogs.clear();
        _unit->unreadableHeaders = 0;
        finishOperation(&UnitHandler::pageHeaderChange);
    } else {
        const std::uint32_t length = LENGTH_LOG_HEADER * *_headerCount;
        // The headers lie at the end of their area, and `LOG_HEADER_END` is the last address that
        // belongs to it. The decoder takes headers of 74 bytes, so three of them make 222 bytes
        // and begin at `LOG_HEADER_END` - 221.
        read(readCommand(CMD_GET_LOG_HEADER_DATA_PREFIX, LOG_HEADER_END - length + 1, length), readReplyLength(length),
             [this](ByteSpan reply) { onHeaders(reply); });
    }
}

void R9GPSHandler::onHeaderCount(ByteSpan reply)
{
    _headerCount = reply[POSITION_HEADER_COUNT];
    // Without logs no further read follows, so the rest can be skipped. Otherwise the delay of the
    // read comes on top of it, 2500 ms in all.
    if (*_headerCount == 0)
        loadHeaders();
    else
        runStepAfter(REST_AFTER_HEADER_COUNT, [this] { loadHeaders(); });
}

void R9GPSHandler::onHeaders(ByteSpan reply)
{
    // Cleared before the checksum is tested, so that a damaged reply leaves an empty list and not
    // the headers of an earlier load.
    _unit->loadedLogs.clear();
    _unit->unreadableHeaders = 0;
    const auto data = checkedData(reply);
    if (!data) {
        failOperation(u"wrong checksum (log header)"_s);
        return;
    }
    // Each header is judged on its own, so a damaged one costs a single entry. Trailing bytes that
    // don't fill a header are ignored.
    for (ByteSpan rest = *data; rest.size() >= LENGTH_LOG_HEADER; rest = rest.subspan(LENGTH_LOG_HEADER)) {
        if (auto log = decoder().decodeLogHeader(rest.first(LENGTH_LOG_HEADER), _unit))
            _unit->loadedLogs.append(std::move(log));
        else
            ++_unit->unreadableHeaders;  // the list tells the rider that a ride is missing
    }

    // Counted before the operation finishes, since listeners may change the list. The signal is
    // meant to come once per header: finishing sends the first and the loop the others, so four
    // headers give 1 + 3. Without a readable header it still comes once. A listener may also
    // release this handler, hence the test in each round.
    const qsizetype headers = _unit->loadedLogs.size();
    finishOperation(&UnitHandler::pageHeaderChange);
    for (qsizetype announced = 1; announced < headers && !isReleased(); ++announced)
        emit pageHeaderChange();
}

void R9GPSHandler::loadLogs()
{
    _unit->failedLogs.clear();
    // Taken now because the queue shrinks with each log, while the total of the progress has to
    // stay the same.
    _logsInDownload = static_cast<int>(_unit->logsToDecode.size());
    loadNextLog();
}

// Handles one log and is called again from `onLog` once its reply has been decoded, until the
// queue is empty. The log leaves the queue before it is read, so a bad one isn't tried again.
void R9GPSHandler::loadNextLog()
{
    if (_unit->logsToDecode.isEmpty()) {
        finishOperation(&UnitHandler::logsLoadedFromUnitComplete);
        return;
    }
    const auto log = _unit->logsToDecode.takeFirst();
    // A listener may have ended the operation during the announcement, in which case no further
    // read may start.
    if (!announceLogProgress())
        return;
    // Both addresses belong to the log, so 100 to 199 makes 100 bytes, and equal addresses make
    // one. A stop before the start would wrap the unsigned length round to a huge number.
    if (log->stopAdress < log->startAdress || log->stopAdress > LOG_HEADER_END) {
        rejectAddressRange(log);
        if (announceLogProgress())
            loadNextLog();
        return;
    }
    const std::uint32_t length = log->stopAdress - log->startAdress + 1;
    // Only the records are passed on, without the bytes of the frame before and after them.
    read(readCommand(CMD_GET_LOG_DATA_PREFIX, log->startAdress, length), readReplyLength(length),
         [this, log, length](ByteSpan reply) { onLog(log, reply.subspan(LENGTH_PAYLOAD, length)); });
}

void R9GPSHandler::onLog(const std::shared_ptr<Activity>& log, ByteSpan records)
{
    // A damaged log is set aside and the next one is still loaded.
    if (decoder().decodeLog(*log, records))
        _unit->decodedLogs.append(log);
    else
        rejectLog(log);
    if (announceLogProgress())
        loadNextLog();
}

// The index is the number of decoded logs, so a rejected one doesn't move it. The result tells
// whether the operation is still running after the listeners have been called, and callers must
// stop when it isn't.
bool R9GPSHandler::announceLogProgress()
{
    emit progessEvent(
        {.progress = 100, .index = static_cast<int>(_unit->decodedLogs.size()), .total = _logsInDownload});
    return isOperationRunning();
}

void R9GPSHandler::startWrite()
{
    if (currentType == WRITE_UNIT_CLOCK)
        _write.writeClock([this] { finishOperation(); });
    else if (currentType == WRITE_UNIT_SETTINGS_TO_DEVICE)
        writeSettings();
    else if (currentType == WRITE_TOTAL_VALUES_TO_DEVICE)
        writeTotals();
    else if (currentType == DELETE_UNIT_LOG_DATA_FROM_DEVICE)
        deleteLogs();
    else if (currentType == WRITE_UNIT_AGPS_DATA)
        _agps.start();
    else
        finishOperation();
}

void R9GPSHandler::writeSettings()
{
    // This encoding serves only as a test and its bytes are dropped. It makes sure that a write
    // which can't be completed is refused before anything is sent.
    if (!R9GPSDecoder::encodeSettings(*_unit) || !_unit->currentTotals) {
        refuseWrite();
        return;
    }
    writeImage(&UnitHandler::settingsSendComplete, [this](R9GPSMemoryImage& image) {
        // Encoded afresh when the image is put together, so that the time in the settings is that
        // of the write.
        if (const auto block = R9GPSDecoder::encodeSettings(*_unit))
            image.putSettings(*block);
        image.putTotals(R9GPSDecoder::encodeTotals(*_unit->currentTotals));
    });
}

void R9GPSHandler::writeTotals()
{
    if (!_unit->currentTotals) {
        refuseWrite();
        return;
    }
    writeImage(&UnitHandler::sendTotalValuesComplete,
               [this](R9GPSMemoryImage& image) { image.putTotals(R9GPSDecoder::encodeTotals(*_unit->currentTotals)); });
}

void R9GPSHandler::deleteLogs()
{
    // The old count no longer holds after a deletion. The next load of headers has to ask the unit
    // again.
    _headerCount.reset();
    // The listeners still see which logs were deleted; whoever looks at the unit afterwards finds none.
    writeImage(&UnitHandler::logDeleteCompleteEvent, &R9GPSMemoryImage::markLogsDeleted,
               [this] { _unit->forgetLogs(); });
}

// The change is made in the cached image itself, and a copy of its bytes is sent. Later loads
// therefore see the new values without reading the memory again.
void R9GPSHandler::writeImage(ResultSignal result, std::function<void(R9GPSMemoryImage&)> change, Step announced)
{
    // The image holds the unit's identity and calibration too, which a made-up one would wipe out.
    if (!_eeprom) {
        refuseWrite();
        return;
    }
    const auto changedImage = [this, change = std::move(change)] {
        // Throws if the image has been dropped since the test above, as a change to another unit
        // would do.
        change(_eeprom.value());
        return Bytes(_eeprom->bytes().begin(), _eeprom->bytes().end());
    };
    _write.write(CMD_SEND_EEPROM, changedImage, [this, result, announced = std::move(announced)] {
        finishOperation(result);
        if (announced)
            announced();
    });
}

void R9GPSHandler::onAgpsFileLoaded(const Bytes& data)
{
    emit eventAgpsFileLoaded();
    // The step holds its own copy of the data, as the signal's argument is only a reference.
    runStep([this, data] {
        _write.write(
            CMD_SEND_AGPS, [data] { return data; },
            [this] { finishOperation(&UnitHandler::writeUnitGpsDataComplete); });
    });
}

}  // namespace kelvo
