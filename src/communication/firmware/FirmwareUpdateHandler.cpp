#include "communication/firmware/FirmwareUpdateHandler.h"

#include "communication/DownloadCheck.h"
#include "communication/HandlerFactory.h"
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/firmware/FirmwareCheck.h"
#include "core/NetworkCommunicationHandler.h"
#include "model/device/Unit.h"
#include "model/device/firmware/FirmwareInterfaces.h"
#include "platform/RunScope.h"

#include <QUrl>

#include <utility>

namespace kelvo {
namespace {

using Session = KelvoDeviceCommunicationHandler;

const QString STREAM_ERROR = u"firmware update - stream error: "_s;

/// The unit is still busy with the final package when it confirms it.
constexpr auto COMPLETION_DELAY = 1000ms;

}  // namespace

FirmwareUpdateHandler& FirmwareUpdateHandler::getInstance()
{
    return RunScope::instance<FirmwareUpdateHandler>();
}

QJsonObject FirmwareUpdateHandler::getFirmwareUpdateUnitObject(const Unit& unit, bool zeroVersion)
{
    const auto* docked = unit.as<IDSFirmwareUpdateSupported>();
    const QString type = docked ? docked->dockingStationType() : unit.type;
    QString firmware = zeroVersion || docked ? u"0"_s : unit.softwareRevision;
    if (docked && !zeroVersion) {
        if (const DockingStationHandler* station = HandlerFactory::getImplementationFromDS(type))
            firmware = QString::number(station->dsVersion);
    }
    return {{u"kxID"_s, unit.serialNumber}, {u"name"_s, type}, {u"unitType"_s, type}, {u"firmware"_s, firmware}};
}

FirmwareUpdateHandler::FirmwareUpdateHandler()
    : _transfer(*this, {.progress = [this](unsigned percent) { onTransferProgress(percent); },
                        .complete = [this] { onTransferComplete(); }})
{
    connect(&Session::getInstance(), &Session::currentOnlineUnitChange, this, &FirmwareUpdateHandler::onSendTimeout);
}

void FirmwareUpdateHandler::searchForUpdates(const Unit& unit, bool zeroVersion, const QString& language)
{
    clearCheck();
    if (unit.offers<IFirmwareUpdateSupported>())
        sendCheck(getFirmwareUpdateUnitObject(unit, zeroVersion), language);
    else
        emit updatesAvailableChange();
}

void FirmwareUpdateHandler::searchForDSUpdate(const Unit& unit, const QString& /*dockingStationType*/,
                                              const QString& language)
{
    clearCheck();
    sendCheck(getFirmwareUpdateUnitObject(unit, true), language);
}

void FirmwareUpdateHandler::clearCheck()
{
    _check.cancel();
    _checkFailed = false;
    updatesAvailable = false;
    updateUnit.reset();
}

void FirmwareUpdateHandler::sendCheck(const QJsonObject& device, const QString& language)
{
    if (!NetworkCommunicationHandler::online()) {
        _checkFailed = true;
        emit updatesAvailableChange();
        return;
    }
    auto question = firmwareCheck::request(device, language);
    if (!question) {
        failCheck(u"the service's address or key is not set"_s);
        return;
    }
    question->timeLimit = CHECK_TIMEOUT;
    _check = HttpClient::getInstance().send(
        std::move(*question), [this, device](const HttpResponse& response) { onCheckAnswer(response, device); });
}

void FirmwareUpdateHandler::onCheckAnswer(const HttpResponse& response, const QJsonObject& device)
{
    if (!response.ok()) {
        failCheck(response.error);
        return;
    }
    updateUnit = firmwareCheck::readAnswer(response.body, device);
    _checkFailed = !updateUnit;
    updatesAvailable = updateUnit && !updateUnit->availableUpdates.isEmpty();
    emit updatesAvailableChange();
}

void FirmwareUpdateHandler::failCheck(const QString& reason)
{
    // An error would reset the device, so that an outage of the service would keep riders from their logs.
    _checkFailed = true;
    raiseWarning(STREAM_ERROR + reason);
    emit updatesAvailableChange();
}

std::optional<FirmwareUpdateItem> FirmwareUpdateHandler::offeredUpdate()
{
    if (!updatesAvailable || !updateUnit)
        return std::nullopt;
    if (!updateUnit->nextFirmwareUpdateItem)
        updateUnit->setNextFirmwareUpdateItem();
    return updateUnit->nextFirmwareUpdateItem;
}

std::optional<FirmwareUpdateItem> FirmwareUpdateHandler::offerForCurrentUnit() const
{
    const auto unit = Session::getInstance().currentOnlineUnit();
    if (!unit || !unit->offers<IFirmwareUpdateSupported>() || !updateUnit || updateUnit->unitType != unit->type ||
        updateUnit->kxID != unit->serialNumber)
        return std::nullopt;
    return updateUnit->nextFirmwareUpdateItem;
}

void FirmwareUpdateHandler::loadUpdateFile()
{
    if (!_started)
        begin(false);
}

void FirmwareUpdateHandler::startUpdate()
{
    if (!_started) {
        begin(true);
        return;
    }
    _flashWhenLoaded = true;
    if (_image) {
        expectProgress();
        startTransfer(*std::exchange(_image, std::nullopt));
    }
}

void FirmwareUpdateHandler::begin(bool flashWhenLoaded)
{
    const auto offer = offerForCurrentUnit();
    if (!offer) {
        dispatchErrorEvents();
        return;
    }
    _started = true;
    _flashWhenLoaded = flashWhenLoaded;
    reset();
    download(QUrl(offer->fileURL));
    onTransferProgress(0);
}

void FirmwareUpdateHandler::download(const QUrl& url, const QByteArray& firstCopy)
{
    _download =
        HttpClient::getInstance().send({.url = url, .onDownloadProgress = [this](qint64, qint64) { expectProgress(); }},
                                       std::bind_front(&FirmwareUpdateHandler::onDownloaded, this, url, firstCopy));
}

void FirmwareUpdateHandler::onDownloaded(const QUrl& url, const QByteArray& firstCopy, const HttpResponse& response)
{
    const CopyCheck check = checkCopy(response, firstCopy, CopyRule::SameBytes);
    if (check.outcome == CopyCheck::Outcome::Refused)
        fail(STREAM_ERROR + check.problem);
    else if (check.outcome == CopyCheck::Outcome::FetchAgain)
        download(url, response.body);
    else if (!R9GPSFirmwareTransfer::endsInFinalPackage(asByteSpan(response.body).size()))
        fail(u"invalid firmware file"_s);
    else if (!R9GPSFirmwareTransfer::dropsOnlyLineEnds(asByteSpan(response.body)))
        fail(u"invalid firmware file: not a whole firmware image"_s);
    else
        onImageLoaded(toBytes(response.body));
}

void FirmwareUpdateHandler::onImageLoaded(Bytes image)
{
    if (_flashWhenLoaded) {
        startTransfer(image);
        return;
    }
    // The caller has a minute to go on, time enough to delete the logs first; an image kept for longer is dropped.
    expectProgress();
    _image = std::move(image);
    emit updateFileLoaded();
}

void FirmwareUpdateHandler::startTransfer(const Bytes& image)
{
    Session& session = Session::getInstance();
    if (session.isOperationRunning()) {
        // The unit would take the first frame for a piece of the write under way.
        _delay = scheduler().after(Session::RETRY_INTERVAL, [this, image] { startTransfer(image); });
        return;
    }
    if (!session.currentDSHandler()) {
        onSendTimeout();
        return;
    }
    setPort(session.currentDSHandler()->port());
    expectProgress();
    session.setFWUpdateMode(true);
    if (_started)
        _transfer.start(image);
}

void FirmwareUpdateHandler::onTransferProgress(unsigned percent)
{
    expectProgress();
    emit progessEvent({.progress = percent});
}

void FirmwareUpdateHandler::onTransferComplete()
{
    stop();
    _delay = scheduler().after(COMPLETION_DELAY, [this] { emit updateComplete(); });
    emit progessEvent({.progress = 100});
}

void FirmwareUpdateHandler::expectProgress()
{
    _stall = scheduler().after(STALL_TIMEOUT, [this] { onSendTimeout(); });
}

void FirmwareUpdateHandler::reset()
{
    _transfer.stop();
    _download.cancel();
    _image.reset();
    // A finished update still has its completion to announce.
    if (_started)
        _delay.cancel();
}

void FirmwareUpdateHandler::stop()
{
    reset();
    _started = false;
    _stall.cancel();
    Session& session = Session::getInstance();
    if (session.FWUpdateMode()) {
        session.resetLastReceveidData();
        session.setFWUpdateMode(false);
    }
}

void FirmwareUpdateHandler::onSendTimeout()
{
    if (_started)
        fail(NO_RESPONSE);
}

void FirmwareUpdateHandler::fail(const QString& message)
{
    stop();
    emit updateError();
    raiseError(message);
}

void FirmwareUpdateHandler::dispatchErrorEvents()
{
    emit updateError();
    raiseError(NO_RESPONSE);
}

void FirmwareUpdateHandler::destructor()
{
    if (Session::getInstance().FWUpdateMode())
        onSendTimeout();
}

}  // namespace kelvo
