#pragma once

#include "communication/DeviceEvents.h"
#include "frontend/shell/base/CustomScreen.h"
#include "frontend/shell/base/DelayedSteps.h"
#include "model/device/UnitInterfaces.h"
#include "platform/Text.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace kelvo {

class Unit;

/// The base of the screens that talk to the device. It turns the events of the controller and the session into hooks,
/// and starts the device operations. An operation runs to its end also when the screen is left; only its hooks stay
/// away then.
class DeviceConnectionScreen : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(View view READ view NOTIFY viewChanged)

public:
    /// The views of a device screen, of which `DeviceScreenPage` shows exactly one.
    enum class View { DeviceNotConnected, LoadingData, NoInternetConnection, DeviceConnected, Progress, Complete };
    Q_ENUM(View)

    /// The key of the download folder in the settings store.
    static inline const QString DOWNLOAD_DIR = u"downloadDir"_s;
    /// The progress points of one written file or finished upload; reading a log counts 100.
    static constexpr int sharingPercentPerFile = 10;

    DeviceConnectionScreen();

    /// The folder that the user chose, or else the default one.
    static QString downloadFolder();

    View view() const { return _view; }

    /// The points done, in percent of all.
    int progress() const;

    int exportTotal = 0;
    int loadFromDeviceTotal = 0;
    int progressTotal = 0;
    int progressCurrent = 0;

signals:
    void viewChanged();

protected:
    static std::shared_ptr<Unit> currentUnit();

    void show(View view);

    /// Like `after`, but a unit change ends the step too: `onConnectedUnitChanged` then chooses the view again.
    void afterWithUnit(std::chrono::milliseconds delay, std::function<void()> step);

    /// The controller's and the session's events. Only the first does anything here.
    virtual void onFWUPdateRequired();
    virtual void onConnectedUnitChanged() {}
    virtual void onDSHandlerChanged() {}
    virtual void onUnitDataLoaded() {}
    virtual void onProgressStarted(const CustomProgressEvent& /*event*/) {}
    virtual void onProgressChanged(const CustomProgressEvent& /*event*/) {}
    virtual void onProgressComplete() {}

    /// Reads logs into the unit's `decodedLogs` and `failedLogs`; set `exportTotal` first. Goes back without a unit.
    void loadLogsFromDecive(const ActivityList& logs);
    /// Updates `progressCurrent`.
    virtual void onLoadFromDeviceProgress(const CustomProgressEvent& event);
    virtual void onLoadFromDeviceComplete() {}

    /// Writes the clock, the settings and the totals. This and the next two are false when no loaded unit is there.
    bool updloadSettingsToDevice();
    virtual void onUploadSettingsAndTotalsComplete() {}

    bool deleteLog();
    virtual void onLogDeleted() {}

    /// `keepRecord` runs at the completion, before the hook and also when the screen is gone: it must not refer to it.
    bool transferAGPSDataToDevice(std::function<void()> keepRecord = {});
    /// Updates `progressCurrent`.
    virtual void onAGPSTransferProgress(const CustomProgressEvent& event);
    virtual void onAGPSTransferComplete() {}

private:
    void onLeft() final;
    void onUnitChangedEvent();

    /// A callback that calls the hook for as long as this screen hasn't been left.
    template <typename... Arguments>
    std::function<void(Arguments...)> whileShown(void (DeviceConnectionScreen::*hook)(Arguments...));

    View _view = View::DeviceNotConnected;
    DelayedSteps _unitSteps;
};

}  // namespace kelvo
