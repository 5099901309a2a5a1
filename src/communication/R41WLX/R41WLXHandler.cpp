#include "communication/R41WLX/R41WLXHandler.h"

#include "communication/DeviceCommunicationHandler.h"
#include "communication/R41WLX/R41WLXDSHandler.h"
#include "communication/R41WLX/R41WLXDecoder.h"
#include "communication/R41WLX/R41WLXProtocol.h"
#include "core/debug/Debug.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/activity/Activity.h"

#include <algorithm>
#include <utility>

namespace kelvo {

using namespace r41wlx;

namespace {

/// The rests that the unit needs after counting its logs, and after each package.
constexpr auto REST_AFTER_HEADER_COUNT = 1500ms;
constexpr auto PACKAGE_INTERVAL = 3000ms;
/// A computer that sits in the station now and then gives unit information that fails its checksum, and a question
/// a moment later mostly has it right.
constexpr int RETRIES_AFTER_UNREADABLE_UNIT_INFORMATION = 3;

constexpr std::uint32_t HEADER_SIZE = GET_PAGE_HEADER_VM4471_COMMAND_BYTES_TO_RECEIVE;

R41WLXDecoder& decoderFor(const std::shared_ptr<Unit>& unit)
{
    R41WLXDecoder& decoder = R41WLXDecoder::getInstance();
    decoder.setUnit(unit);
    return decoder;
}

/// Frames carry only the low bits of an address, and within those a log doesn't wrap around.
bool hasPossibleRange(const Activity& log)
{
    return log.startAdress <= log.stopAdress && log.startAdress / ADDRESS_SPACE == log.stopAdress / ADDRESS_SPACE;
}

std::uint32_t sizeOf(const Activity& log)
{
    return log.stopAdress - log.startAdress + 1;
}

/// The type text is the same for every wireless computer. A computer that was never given a serial number reports 0,
/// so its version and type bytes, which the software revision spells out, tell it from another one.
bool isSameComputer(const Unit& found, const Unit& expected)
{
    return found.serialNumber == expected.serialNumber && found.softwareRevision == expected.softwareRevision;
}

}  // namespace

std::shared_ptr<Unit> R41WLXHandler::unit() const
{
    return _myUnit;
}

void R41WLXHandler::setUnit(const std::shared_ptr<Unit>& unit)
{
    if (auto wirelessUnit = std::dynamic_pointer_cast<UnitR41WLX>(unit))
        _myUnit = std::move(wirelessUnit);
    else
        raiseError(u"wrong unit"_s);
}

void R41WLXHandler::destructor()
{
    UnitHandler::destructor();
    _log.reset();
    _logDataBuffer = {};
}

void R41WLXHandler::confirmUnit(Step step, std::optional<Reread> reread)
{
    // The station tells no one when a computer is lifted out and another set in between two of its polls, nor while
    // its polls are stopped for a load: only the unit information shows which computer answers now. The question goes
    // out once the news that came in with the reply before it is handled: a station taken off the bus meanwhile is let
    // go instead of being sent a frame that it can no longer take. Until then nothing else may go to the station, or a
    // computer set in for the block just read could be gone again by the time that it is asked.
    _check = scheduler().after(0ms, [this, step = std::move(step), reread = std::move(reread)] {
        runStep([this, step, reread] {
            request(QString::number(R41WLXDSHandler::GET_VERSION_DATA_COMMAND),
                    R41WLXDSHandler::UNIT_INFORMATION_LENGTH,
                    [this, step, reread](ByteSpan reply) { onUnitInformation(reply, step, reread); });
        });
        // What waited behind the reply goes now, or once the question is answered.
        commandService().processNextCommandFromQueue();
    });
}

bool R41WLXHandler::holdsTheLink() const
{
    return _check.isActive();
}

void R41WLXHandler::onUnitInformation(ByteSpan reply, const Step& step, const std::optional<Reread>& reread)
{
    const auto found = R41WLXDSHandler::unitOf(reply);
    if (!found) {
        onUnreadableUnitInformation(step, reread);
        return;
    }
    _unreadableUnitInformation = 0;
    if (isSameComputer(*found, *_myUnit)) {
        runStep(step);
        return;
    }
    Debug::info(u"Another unit sits in the station now, dropping "_s + currentType);
    dropUnit();
}

void R41WLXHandler::onUnreadableUnitInformation(const Step& step, const std::optional<Reread>& reread)
{
    // The station gives the same answer for an empty station as for a computer whose answer failed its checksum, so
    // only it can tell the two apart. A computer that was lifted out is not waited for. One that sits in the station
    // is asked again after a rest; what it was confirming is read again first, for which computer gave it is unknown.
    runStep([this, step, reread] {
        request(QString::number(R41WLXDSHandler::UNIT_CONNECTED_COMMAND), 1, [this, step, reread](ByteSpan reply) {
            if (reply[0] != 1 || ++_unreadableUnitInformation > RETRIES_AFTER_UNREADABLE_UNIT_INFORMATION) {
                Debug::info(u"The unit can't be confirmed, dropping "_s + currentType);
                dropUnit();
                return;
            }
            const Reread next = reread.value_or(Reread{.read = [this, step] { confirmUnit(step); }});
            runStepAfter(next.rest, next.read);
        });
    });
}

void R41WLXHandler::dropUnit()
{
    abortOperation();
    emit unitSwapped();
}

void R41WLXHandler::startLoad()
{
    loadingTotalsFailedCounter = 0;
    _unreadableUnitInformation = 0;
    if (currentType == LOAD_UNIT_SETTINGS_FROM_DEVICE)
        loadSettings();
    else if (currentType == LOAD_TOTAL_VALUES_FROM_DEVICE)
        loadTotals();
    else if (currentType == LOAD_UNIT_LOG_DATA_HEADER_FROM_DEVICE)
        loadHeaderCount();
    else if (currentType == LOAD_UNIT_LOG_DATA_FROM_DEVICE)
        loadLogs();
    else
        finishOperation();
}

void R41WLXHandler::loadSettings()
{
    // Each block of the first load is taken only once the computer answers the check that follows it at once, as a
    // package of a download is: one set in for a block and gone again before the load ends would otherwise give the
    // rider its settings or totals, which a later write would then put on the rider's own computer.
    request(GET_SETTINGS_COMMAND, GET_SETTINGS_BYTES_TO_RECEIVE, [this](ByteSpan reply) {
        const ByteSpan data = dataOf(reply);
        confirmUnit([this, block = Bytes(data.begin(), data.end())] { takeSettings(block); },
                    Reread{.read = [this] { loadSettings(); }});
    });
}

void R41WLXHandler::takeSettings(const Bytes& block)
{
    _myUnit->currentSettings = decoderFor(_myUnit).decodeSettings(block);
    if (_myUnit->currentSettings)
        finishOperationAfter(DISPATCH_EVENT_TIMEOUT, &UnitHandler::settingsLoadedFromUnitComplete);
    else
        abortOperation();
}

void R41WLXHandler::loadTotals()
{
    request(GET_TOTAL_DATA_COMMAND, GET_TOTAL_DATA_BYTES_TO_RECEIVE, [this](ByteSpan reply) { onTotals(reply); });
}

void R41WLXHandler::onTotals(ByteSpan reply)
{
    const ByteSpan block = dataOf(reply);
    if (!R41WLXDecoder::isValidTotalsBlock(block) && ++loadingTotalsFailedCounter <= retriesAfterLoadTotalsFailed) {
        Debug::error(u"Loading Totals failed!  (%1 of %2 tries)"_s.arg(loadingTotalsFailedCounter)
                         .arg(retriesAfterLoadTotalsFailed));
        runStep([this] { loadTotals(); });
        return;
    }
    confirmUnit([this, totals = Bytes(block.begin(), block.end())] { takeTotals(totals); },
                Reread{.read = [this] { loadTotals(); }});
}

void R41WLXHandler::takeTotals(const Bytes& block)
{
    _myUnit->currentTotals = decoderFor(_myUnit).decodeTotals(block, _myUnit);
    if (_myUnit->currentTotals)
        finishOperation(&UnitHandler::totalsLoadComplete);
    else
        abortOperation();
}

void R41WLXHandler::loadHeaderCount()
{
    // Another computer's count would have the headers read at the wrong length. The rest follows the check.
    request(GET_NUMBER_OF_LOGS_COMMAND, GET_NUMBER_OF_LOGS_BYTES_TO_RECEIVE, [this](ByteSpan reply) {
        confirmUnit([this, count = dataOf(reply).front()] { takeHeaderCount(count); },
                    Reread{.read = [this] { loadHeaderCount(); }});
    });
}

void R41WLXHandler::takeHeaderCount(std::uint32_t count)
{
    _numberOfPageHeader = count;
    if (_numberOfPageHeader > 0) {
        runStepAfter(REST_AFTER_HEADER_COUNT, [this] { loadHeaders(); });
        return;
    }
    _myUnit->logsToDecode.clear();
    _myUnit->decodedLogs.clear();
    takeHeaders({}, 0);
}

void R41WLXHandler::loadHeaders()
{
    const std::uint32_t length = _numberOfPageHeader * HEADER_SIZE;
    request(headersCommand(length), readReplyLength(length), [this](ByteSpan reply) { onHeaders(reply); });
}

void R41WLXHandler::onHeaders(ByteSpan reply)
{
    ActivityList headers;
    int unreadable = 0;
    for (ByteSpan rest = dataOf(reply); rest.size() >= HEADER_SIZE; rest = rest.subspan(HEADER_SIZE)) {
        if (auto log = decoderFor(_myUnit).decodeLogHeader(rest.first(HEADER_SIZE)))
            headers.append(std::move(log));
        else
            ++unreadable;  // the list tells the rider that a ride is missing
    }
    confirmUnit([this, headers, unreadable] { takeHeaders(headers, unreadable); },
                Reread{.read = [this] { loadHeaders(); }});
}

void R41WLXHandler::takeHeaders(const ActivityList& headers, int unreadable)
{
    _myUnit->loadedLogs = headers;
    _myUnit->unreadableHeaders = unreadable;
    finishOperation(&UnitHandler::pageHeaderChange);
}

void R41WLXHandler::loadLogs()
{
    _myUnit->failedLogs.clear();
    _logToLoadNum = 0;
    _totalLogsToLoad = static_cast<int>(_myUnit->logsToDecode.size());
    if (_totalLogsToLoad == 0)
        finishOperation(&UnitHandler::logsLoadedFromUnitComplete);
    else
        confirmUnit([this] { loadNextLog(); });
}

void R41WLXHandler::loadNextLog()
{
    while (!_myUnit->logsToDecode.isEmpty()) {
        _log = _myUnit->logsToDecode.takeFirst();
        ++_logToLoadNum;
        if (hasPossibleRange(*_log)) {
            _logDataBuffer.clear();
            _loadLogPakageCount = 1;
            _totalLogPackages = (sizeOf(*_log) + PACKAGE_SIZE - 1) / PACKAGE_SIZE;
            loadPackage();
            return;
        }
        rejectAddressRange(_log);
    }
    finishDownload();
}

void R41WLXHandler::loadPackage()
{
    const std::uint32_t offset = PACKAGE_SIZE * (_loadLogPakageCount - 1);
    const std::uint32_t length = std::min(PACKAGE_SIZE, sizeOf(*_log) - offset);
    request(packageCommand(_log->startAdress + offset, length), readReplyLength(length),
            [this](ByteSpan reply) { onPackage(reply); });
}

void R41WLXHandler::onPackage(ByteSpan reply)
{
    // The station says nothing of a computer swapped during a download, and one set in meanwhile answers at this ride's
    // addresses from its own memory, also when the rider's own is back before the ride ends. So a package is kept only
    // once the computer that the ride belongs to answers the check that follows it at once: one swapped in for the
    // package would have to be gone again within that single exchange. The rest before the next package follows the
    // check.
    const ByteSpan data = dataOf(reply);
    confirmUnit([this, package = Bytes(data.begin(), data.end())] { keepPackage(package); },
                Reread{.read = [this] { loadPackage(); }, .rest = PACKAGE_INTERVAL});
}

void R41WLXHandler::keepPackage(const Bytes& package)
{
    _logDataBuffer.insert(_logDataBuffer.end(), package.begin(), package.end());
    emit progessEvent(
        {.progress = 100 * _loadLogPakageCount / _totalLogPackages, .index = _logToLoadNum, .total = _totalLogsToLoad});
    if (!isOperationRunning())
        return;

    if (_loadLogPakageCount < _totalLogPackages) {
        ++_loadLogPakageCount;
        runStepAfter(PACKAGE_INTERVAL, [this] { loadPackage(); });
        return;
    }
    takeLog();
}

void R41WLXHandler::takeLog()
{
    decodeLog();
    if (_myUnit->logsToDecode.isEmpty())
        finishDownload();
    else
        runStepAfter(PACKAGE_INTERVAL, [this] { loadNextLog(); });
}

void R41WLXHandler::decodeLog()
{
    const auto log = std::exchange(_log, nullptr);
    if (decoderFor(_myUnit).decodeLog(*log, std::exchange(_logDataBuffer, {})))
        _myUnit->decodedLogs.append(log);
    else
        rejectLog(log);
}

void R41WLXHandler::finishDownload()
{
    emit progessEvent({.progress = 100});
    finishOperation(&UnitHandler::logsLoadedFromUnitComplete);
}

void R41WLXHandler::startWrite()
{
    _unreadableUnitInformation = 0;
    if (currentType == WRITE_UNIT_SETTINGS_TO_DEVICE)
        writeSettings();
    else if (currentType == WRITE_TOTAL_VALUES_TO_DEVICE)
        writeTotals();
    else if (currentType == DELETE_UNIT_LOG_DATA_FROM_DEVICE)
        deleteLogs();
    else
        finishOperation();
}

void R41WLXHandler::writeSettings()
{
    if (!_myUnit->currentSettings) {
        refuseWrite();
        return;
    }
    // Encoded only now, for the block carries the clock.
    confirmUnit([this] {
        R41WLXDecoder& decoder = decoderFor(_myUnit);
        decoder.setSettings(_myUnit->currentSettings);
        const auto block = decoder.encodeSettings();
        if (!block || !_myUnit->currentSettings) {
            refuseWrite();
            return;
        }
        write(SEND_SETTINGS_DATA_VM4471_COMMAND, *block, SEND_SETTINGS_DATA_VM4471_BYTES_TO_RECEIVE,
              u"onLoadedSetSettings: invalid checksum"_s, &UnitHandler::settingsSendComplete);
    });
}

void R41WLXHandler::writeTotals()
{
    const auto totals = std::dynamic_pointer_cast<TotalsR41WLX>(_myUnit->currentTotals);
    if (!totals) {
        refuseWrite();
        return;
    }
    confirmUnit([this, totals] {
        write(SEND_BC_TOTALS_VM4471_COMMAND, R41WLXDecoder::encodeTotals(*totals), SEND_BC_TOTALS_BYTES_TO_RECEIVE,
              u"onLoadedSetTotals: invalid checksum"_s, &UnitHandler::sendTotalValuesComplete);
    });
}

void R41WLXHandler::write(const QString& command, ByteSpan block, std::size_t replyLength, const QString& refusal,
                          ResultSignal result)
{
    request(command, writeFrame(command, block), replyLength, [this, refusal, result](ByteSpan reply) {
        if (R41WLXDecoder::isValidCheckSum(reply))
            finishOperationAfter(DISPATCH_EVENT_TIMEOUT, result);
        else
            failOperation(refusal);
    });
}

void R41WLXHandler::deleteLogs()
{
    confirmUnit([this] {
        request(DELETE_LOGS_COMMAND, DELETE_LOGS_BYTES_TO_RECEIVE, [this](ByteSpan) {
            // The listeners still see which logs were deleted.
            finishOperation(&UnitHandler::logDeleteCompleteEvent);
            _myUnit->forgetLogs();
        });
    });
}

}  // namespace kelvo
