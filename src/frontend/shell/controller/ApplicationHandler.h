#pragma once

#include "communication/DeviceEvents.h"
#include "frontend/shell/base/DelayedSteps.h"
#include "online/swUpdate/Softwareupdate.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kelvo {

class Settings;
struct ErrorLoggingEvent;
struct ServiceEvent;

/// The application controller. It takes each unit that appears through the firmware check and the loading of its
/// data, watches over the communication, turns errors into the error screen, and asks for app updates.
///
/// The layout sizes that it sets up are in `LayoutSizes`, the app's version in `AppDescriptor`.
class ApplicationHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds COMMUNICATION_TIMEOUT{60'000};

    ApplicationHandler();
    static ApplicationHandler& getInstance();

    /// Starts the device session and the reachability monitor.
    void init();
    static void initScale(double scaleFactor);
    static void initSize();

    /// Makes a locale the app's language, for later runs too, and rebuilds the screen once its texts are in.
    void changeLanguage(const QString& locale);

    /// Ends with a call of `updateCheckCallback`.
    void checkSoftwareupdateAvailable();
    /// Checks the logins of the sharing services without showing them.
    static void checkOAuths();

    /// Loads the current unit's settings, totals and log headers.
    void loadUnitData();
    /// Sets `DataUtils` up for these settings, and announces that as `changedEvent` of `ViewHandler`.
    static void rebuildDisplaySet(const Settings& settings);
    void onProgressStarted(const CustomProgressEvent& event);
    void onProgressChanged(const CustomProgressEvent& event);
    void onProgressComplete();

    /// Gives the device another `COMMUNICATION_TIMEOUT` to show a sign of life. Gives the number of this restart.
    std::uint64_t resetCommunicationTimeout();
    void stopCommunicationTimeout();
    /// Stops the watchdog unless someone has restarted it since the given restart, for another unit perhaps.
    void stopCommunicationTimeoutOf(std::uint64_t restart);
    void onCommunicationTimeout();
    /// Drops the unit and connects the device afresh.
    void resetCommunication();

    /// Shows a sharing error. The device stays connected.
    void showError(const QString& text);
    /// The same for uploads that went on in the background: it waits for the end of whatever the user is doing now.
    void showErrorWhenUndisturbed(const QString& text);
    /// Shows any other failure that is no reason to reset the device.
    void showError(const QString& title, const QString& description1, const QString& description2);
    /// Shows the time-out's texts without resetting the device, for an operation that was cut off before it came back.
    void showInterruption();

    /// The app's locale code.
    QString initialLanguage;

    /// How far the current unit has come. All three are false again before a unit change is announced.
    bool firmwareCheckComplete = false;
    bool firmwareUpdateRequired = false;
    bool loadUnitDataComplete = false;

    /// What the last software-update check offered.
    std::optional<Softwareupdate> softwareUpdateAvailable;
    /// Whether the last check got a readable answer. Only then does no offer mean that the app is up to date.
    bool softwareUpdateAnswered = false;
    std::function<void()> updateCheckCallback;

signals:
    /// The three progress events follow the loading of the unit's data.
    void progressStartedEvent(const kelvo::CustomProgressEvent& event);
    void progressChangedEvent(const kelvo::CustomProgressEvent& event);
    void progressCompleteEvent(const kelvo::CustomProgressEvent& event);
    /// Another unit is the current one, or none.
    void unitChangedEvent(const kelvo::CustomProgressEvent& event);
    void unitDataLoadedEvent(const kelvo::CustomProgressEvent& event);
    void firmwareUpdateRequiredEvent();
    /// Emitted by the software-update page after each evaluation; a required update locks the side menu.
    void softwareUpdateRequiredEvent(bool updateRequired);

private:
    void onUnitChanged();
    void checkFirmware();
    void onUpdatesAvailableChange();
    void onUnitDataLoaded();

    void onError(const ErrorLoggingEvent& event);
    void onStoreNotSaved(const QString& reason);
    void whenNavigatorIsIdle(const std::function<void()>& step);

    void onNetworkChange();
    void onSoftwareupdateChecked(const ServiceEvent& event);
    void onSoftwareupdateFailed();
    void callUpdateCheckCallback() const;
    void offerSoftwareupdate();
    void showUpdatePageWhenUndisturbed();
    /// Shows the error screen for a fault of the device.
    void showFault(const QVariantMap& texts);
    void showNoticeWhenUndisturbed(const QVariantMap& texts);

    Timer _watchdog;
    std::uint64_t _watchdogRestarts = 0;
    /// The last restart made for the loading of the current unit's data.
    std::uint64_t _unitLoadRestart = 0;
    Timer _updatePageRetry;
    DelayedSteps _waitingErrors;
    QMetaObject::Connection _firmwareAnswer;
    QMetaObject::Connection _loadProgress;
    bool _storeFailureTold = false;
};

}  // namespace kelvo
