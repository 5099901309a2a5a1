#pragma once

#include "communication/DeviceEvents.h"
#include "communication/DockingStationHandler.h"
#include "core/logging/ErrorSource.h"
#include "platform/HttpClient.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelvo {

/// Updates the firmware of the wireless family's docking station: it downloads the file that the last check offered,
/// brings the station into its bootloader and has the station's handler flash it.
///
/// Every update resets the session when it ends, and then gives exactly one of `completeCallback`, `errorCallback` and
/// `updateError`, also when the station goes or falls silent. Clear the callbacks before what they refer to dies.
class DSFirmwareUpdateHandler : public ErrorSource
{
    Q_OBJECT

public:
    /// The download's share of the progress. Programming and verification take half of the rest each.
    static constexpr int FILE_LOADING_PERCENT = 10;

    static DSFirmwareUpdateHandler& getInstance();

    DSFirmwareUpdateHandler();

    /// Installs the offer chosen in `FirmwareUpdateHandler`.
    void start();
    /// True from `start` until the update has ended.
    [[nodiscard]] bool isRunning() const { return _state != State::Idle; }
    /// The station is in its bootloader and the flashing has begun.
    [[nodiscard]] bool started() const { return _state == State::Flashing; }

    /// Ends the flashing as failed. It does nothing before that has `started`: the station leaves the bus on its way
    /// into the bootloader, which is no failure.
    void onSendTimeout();

    std::function<void()> completeCallback;
    /// The downloaded file isn't a firmware for the station.
    std::function<void()> errorCallback;

signals:
    void progessEvent(const kelvo::CustomProgressEvent& event);
    void updateError();

private:
    enum class State { Idle, Downloading, WaitingForBootloader, Flashing };

    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloaded(const HttpResponse& response);
    void enterBootloader();
    void onBootloaderModeChanged();
    void onDeviceConnected();
    void onFirmwareUpdateModeChanged();
    void startFlashing();
    void announceLine(int passStart, int line);
    void announceProgress(int percent);
    void expectProgress();
    void onSuccess();
    void hideProgressPopup();
    void fail(const ErrorLoggingEvent& reason);

    State _state = State::Idle;
    /// False while the station is expected to connect anew before it takes the firmware.
    bool _startOnBootloderChangedEvent = true;
    QStringList _updateFileArray;
    QPointer<DockingStationHandler> _station;
    HttpCall _download;
    Timer _flashDelay;
    Timer _stall;
};

}  // namespace kelvo
