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

    /// Downloads and checks the file of the offer chosen in `FirmwareUpdateHandler` and keeps it for `start`. Ends
    /// with `updateFileLoaded`, or as a failed update.
    void loadUpdateFile();
    /// Installs the kept file, or first downloads it when none is kept.
    void start();
    /// True from `loadUpdateFile` or `start` until the update has ended.
    [[nodiscard]] bool isRunning() const { return _state != State::Idle; }
    /// The station is in its bootloader and the flashing has begun.
    [[nodiscard]] bool started() const { return _state == State::Flashing; }

    /// Ends the update as failed while its file is being loaded or kept, or once the flashing has `started`. It does
    /// nothing in between: the station leaves the bus on its way into the bootloader, which is no failure.
    void onSendTimeout();

    std::function<void()> completeCallback;
    /// The downloaded file isn't a firmware for the station.
    std::function<void()> errorCallback;

signals:
    void progessEvent(const kelvo::CustomProgressEvent& event);
    /// A valid file is at hand, and nothing has been sent to the station yet.
    void updateFileLoaded();
    void updateError();

private:
    enum class State { Idle, Downloading, Loaded, WaitingForBootloader, Flashing };

    void begin(bool flashWhenLoaded);
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloaded(const HttpResponse& response);
    void enterBootloader();
    void onBootloaderModeChanged();
    void onDeviceConnected();
    void onFirmwareUpdateModeChanged();
    [[nodiscard]] bool inBootloader() const;
    void startFlashing();
    void announceLine(int passStart, int line);
    void announceProgress(int percent);
    void expectProgress();
    void onSuccess();
    void hideProgressPopup();
    void fail(const ErrorLoggingEvent& reason);

    State _state = State::Idle;
    /// The station is flashed as soon as the file is loaded, rather than waiting for `start`.
    bool _flashWhenLoaded = false;
    /// False while the station is expected to connect anew before it takes the firmware.
    bool _startOnBootloderChangedEvent = true;
    QStringList _updateFileArray;
    QPointer<DockingStationHandler> _station;
    HttpCall _download;
    Timer _flashDelay;
    Timer _stall;
};

}  // namespace kelvo
