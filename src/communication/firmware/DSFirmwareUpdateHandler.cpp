#include "communication/firmware/DSFirmwareUpdateHandler.h"

#include "communication/DockingStations.h"
#include "communication/DownloadCheck.h"
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "core/debug/Debug.h"
#include "core/logging/ErrorLogging.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace kelvo {
namespace {

using Session = KelvoDeviceCommunicationHandler;
using Updater = DSFirmwareUpdateHandler;

const QString SOURCE = u"DSFirmwareUpdateHandler"_s;

/// A bootloader that has just started isn't ready for its first command yet.
constexpr auto FLASH_DELAY = 1000ms;

constexpr int PASS_PERCENT = (100 - Updater::FILE_LOADING_PERCENT) / 2;

QStringList splitLines(const QByteArray& file)
{
    QStringList lines = QString::fromLatin1(file).split(u"\r\n"_s);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// Calls a copy, since the callback may well clear itself.
void call(const std::function<void()>& callback)
{
    if (const auto copy = callback)
        copy();
}

}  // namespace

DSFirmwareUpdateHandler& DSFirmwareUpdateHandler::getInstance()
{
    return RunScope::instance<Updater>();
}

DSFirmwareUpdateHandler::DSFirmwareUpdateHandler()
{
    ErrorLogging::getInstance().addTarget(this);
    const Session* session = &Session::getInstance();
    connect(session, &Session::bootloaderModeChangedEvent, this, &Updater::onBootloaderModeChanged);
    connect(session, &Session::deviceConnected, this, &Updater::onDeviceConnected);
    connect(session, &Session::currentDSHandlerChange, this, &Updater::onSendTimeout);
    connect(session, &Session::firmwareUpdateModeChanged, this, &Updater::onFirmwareUpdateModeChanged);
}

void DSFirmwareUpdateHandler::loadUpdateFile()
{
    if (!isRunning())
        begin(false);
}

void DSFirmwareUpdateHandler::start()
{
    if (!isRunning()) {
        begin(true);
        return;
    }
    _flashWhenLoaded = true;
    if (_state != State::Loaded)
        return;
    _station = Session::getInstance().currentDSHandler();
    if (!_station)
        fail({.message = FirmwareUpdateHandler::NO_RESPONSE});
    else
        enterBootloader();
}

void DSFirmwareUpdateHandler::begin(bool flashWhenLoaded)
{
    _station = Session::getInstance().currentDSHandler();
    const auto& offers = FirmwareUpdateHandler::getInstance().updateUnit;
    if (!offers || offers->unitType != DockingStations::R41WLX || !offers->nextFirmwareUpdateItem) {
        fail({.type = ErrorLoggingEvent::Type::Info, .message = u"no firmware file found"_s, .errorTarget = SOURCE});
        return;
    }
    _state = State::Downloading;
    _flashWhenLoaded = flashWhenLoaded;
    expectProgress();
    _download = HttpClient::getInstance().send(
        {.url = QUrl(offers->nextFirmwareUpdateItem->fileURL),
         .onDownloadProgress = [this](qint64 received, qint64 total) { onDownloadProgress(received, total); }},
        [this](const HttpResponse& response) { onDownloaded(response); });
}

void DSFirmwareUpdateHandler::onDownloadProgress(qint64 received, qint64 total)
{
    announceProgress(total > 0 ? static_cast<int>(FILE_LOADING_PERCENT * std::min(received, total) / total) : 0);
}

void DSFirmwareUpdateHandler::onDownloaded(const HttpResponse& response)
{
    if (const auto problem = downloadProblem(response)) {
        Debug::info(u"station firmware download: "_s + *problem);
        fail({.message = u"error: load firmware file"_s, .errorTarget = SOURCE});
        return;
    }
    _station = Session::getInstance().currentDSHandler();
    if (!_station) {
        fail({.message = FirmwareUpdateHandler::NO_RESPONSE});
        return;
    }
    QStringList lines = splitLines(response.body);
    if (!_station->isValidFWFile(lines)) {
        hideProgressPopup();
        dispatchEvent({.message = u"invalid firmware file"_s, .errorTarget = SOURCE});
        call(errorCallback);
        return;
    }
    _updateFileArray = std::move(lines);
    if (_flashWhenLoaded) {
        enterBootloader();
        return;
    }
    // The caller has a minute to go on, time enough to delete the computer's logs first.
    _state = State::Loaded;
    expectProgress();
    emit updateFileLoaded();
}

void DSFirmwareUpdateHandler::enterBootloader()
{
    _state = State::WaitingForBootloader;
    _startOnBootloderChangedEvent = _station->dsMode != DockingStationHandler::DS_MODE_NORMAL;
    expectProgress();
    _station->stopScanDockingStation();
    Session::getInstance().setFWUpdateMode(true);
    if (isRunning())
        _station->goToBootloader();
}

void DSFirmwareUpdateHandler::onBootloaderModeChanged()
{
    if (_state == State::WaitingForBootloader && _startOnBootloderChangedEvent)
        startFlashing();
}

void DSFirmwareUpdateHandler::onDeviceConnected()
{
    if (_state != State::WaitingForBootloader || _startOnBootloderChangedEvent)
        return;
    // The station was meant to come back in its bootloader. Back in any other mode, it has refused the switch, and a
    // later connection must not start erasing behind the rider's back.
    if (!inBootloader()) {
        Debug::debug(u"no bootloader mode..."_s);
        fail({.message = FirmwareUpdateHandler::NO_RESPONSE});
        return;
    }
    startFlashing();
}

void DSFirmwareUpdateHandler::onFirmwareUpdateModeChanged()
{
    // The error screen clears the mode. It has told the user already, and nothing may be erased behind it.
    if (Session::getInstance().FWUpdateMode() || _state == State::Idle || _state == State::Downloading)
        return;
    hideProgressPopup();
    emit updateError();
}

bool DSFirmwareUpdateHandler::inBootloader() const
{
    return Session::getInstance().currentDSHandler() == _station &&
           _station->dsMode == DockingStationHandler::DS_MODE_BOOTLOADER;
}

void DSFirmwareUpdateHandler::startFlashing()
{
    if (!inBootloader()) {
        Debug::debug(u"no bootloader mode..."_s);
        return;
    }
    _state = State::Flashing;
    _station->installUpdateProgress = [this](int line) { announceLine(FILE_LOADING_PERCENT, line); };
    _station->installVerificationProgress = [this](int line) {
        announceLine(FILE_LOADING_PERCENT + PASS_PERCENT, line);
    };
    _station->installUpdateSuccess = [this] { onSuccess(); };
    expectProgress();
    _flashDelay =
        scheduler().after(FLASH_DELAY, [this] { _station->startUpdate(std::exchange(_updateFileArray, {})); });
}

void DSFirmwareUpdateHandler::announceLine(int passStart, int line)
{
    announceProgress(passStart + PASS_PERCENT * line / _station->getValidFileRows());
}

void DSFirmwareUpdateHandler::announceProgress(int percent)
{
    expectProgress();
    emit progessEvent({.progress = static_cast<unsigned>(percent)});
}

void DSFirmwareUpdateHandler::expectProgress()
{
    _stall = scheduler().after(FirmwareUpdateHandler::STALL_TIMEOUT,
                               [this] { fail({.message = FirmwareUpdateHandler::NO_RESPONSE}); });
}

void DSFirmwareUpdateHandler::onSendTimeout()
{
    if (started() || _state == State::Downloading || _state == State::Loaded)
        fail({.message = FirmwareUpdateHandler::NO_RESPONSE});
}

void DSFirmwareUpdateHandler::onSuccess()
{
    hideProgressPopup();
    call(completeCallback);
}

void DSFirmwareUpdateHandler::hideProgressPopup()
{
    _state = State::Idle;
    _download.cancel();
    _flashDelay.cancel();
    _stall.cancel();
    _updateFileArray.clear();
    // The station may be in either mode by now, so the next scan has to ask.
    if (_station)
        _station->dsMode = DockingStationHandler::DS_MODE_UNKNOWN;
    FirmwareUpdateHandler::getInstance().updatesAvailable = false;

    Session& session = Session::getInstance();
    session.setFWUpdateMode(false);
    session.resetCommunicationService();
}

void DSFirmwareUpdateHandler::fail(const ErrorLoggingEvent& reason)
{
    hideProgressPopup();
    emit updateError();
    dispatchEvent(reason);
}

}  // namespace kelvo
