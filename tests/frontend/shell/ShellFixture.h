/*
 * Runs the shell without a window over a simulated USB host and test services, with screens that a
 * test can steer. The constructor swaps the screen factories in the shared ViewHandler, and
 * start() then brings up controller and drawer, so a test that needs other settings can make them
 * before start(). Probes write the hooks they receive into one list of the fixture, which outlasts
 * a change of screen. After plugAndLoad() a test works on probe() and reads hooks and
 * shownError().
 */
#pragma once

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/error/ErrorScreen.h"
#include "frontend/shell/frame/MainApplicationDrawer.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "sim/devices/SimulatedUsbHost.h"
#include "support/RunFixture.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace kelvo {

/// A device screen that lets a test do what a feature would, and notes the hooks that reach it.
class ProbeScreen : public DeviceConnectionScreen
{
public:
    explicit ProbeScreen(QStringList& hooks) : _hooks(hooks) {}

    using CustomScreen::after;
    using DeviceConnectionScreen::afterWithUnit;
    using DeviceConnectionScreen::deleteLog;
    using DeviceConnectionScreen::loadLogsFromDecive;
    using DeviceConnectionScreen::onLoadFromDeviceProgress;
    using DeviceConnectionScreen::transferAGPSDataToDevice;
    using DeviceConnectionScreen::updloadSettingsToDevice;

private:
    void onLoadFromDeviceComplete() override { _hooks.append(u"loaded"_s); }
    void onUploadSettingsAndTotalsComplete() override { _hooks.append(u"uploaded"_s); }
    void onLogDeleted() override { _hooks.append(u"deleted"_s); }
    void onAGPSTransferComplete() override { _hooks.append(u"transferred"_s); }

    QStringList& _hooks;
};

/// Controller, registry and drawer without a window, with probes for screens. The first run is over.
class ShellFixture : public RunFixture
{
protected:
    static inline const QString LIST = ViewHandler::VIEW_TRAINING_DATA;
    static inline const QString SETTINGS = ViewHandler::VIEW_DEVICE_SETTINGS;
    static inline const QString FIRMWARE = ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE;
    static inline const QString UPDATE = ViewHandler::VIEW_SOFTWAREUPDATE_CHECK;
    /// Has back navigation and stays off the back stack.
    static inline const QString UPLOAD = ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD;
    /// Is kept when left, and no device screen.
    static inline const QString VIDEOS = ViewHandler::VIEW_VIDEOS;

    ShellFixture()
    {
        ConfigCache::getInstance().setValue(ViewHandler::VIEW_INITIAL_START, false);
        for (const QString& id : {LIST, SETTINGS, FIRMWARE, UPDATE, UPLOAD}) {
            // The id is captured by value because the factory runs after the loop variable is
            // gone.
            views.views[id].create = [this, id] {
                auto screen = std::make_unique<ProbeScreen>(hooks);
                screen->setHasBackwardNavigation(id == UPLOAD);
                screen->saveAsOldScreen = id != UPLOAD;
                return screen;
            };
        }
        views.views[VIDEOS].create = [] { return std::make_unique<CustomScreen>(); };
        views.views[ViewHandler::VIEW_ERROR] = ErrorScreen::definition();
    }

    ~ShellFixture() override
    {
        // The drawer goes before the run ends. endRun() is called here because usb, services and
        // hooks are already destroyed by the time the base destructor runs.
        drawer.reset();
        endRun();
    }

    void start()
    {
        controller.init();
        drawer.emplace();
        drawer->initMainApplicationDrawer();
        drawer->onCreationComplete();
        runFor(1ms);
    }

    [[nodiscard]] bool plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device)
    {
        usb.plug(device);
        // The flag is not reset here. When another unit was loaded before, let the clock run after
        // unplugging it, so that the flag no longer speaks for the old one.
        return runUntil([this] { return controller.loadUnitDataComplete; });
    }

    void slideTo(const QString& id) { views.showScreen(id, {}, ViewHandler::slideToLeftTransition()); }
    // Throws std::bad_cast on VIDEOS and on the error screen, which are no probes. The reference
    // may go stale once the screen is left, so fetch it anew after each change.
    ProbeScreen& probe() const { return dynamic_cast<ProbeScreen&>(*views.activeScreen()); }

    /// The title of the error screen, or nothing while another screen is shown.
    QString shownError() const
    {
        const auto* screen = qobject_cast<ErrorScreen*>(views.activeScreen());
        return screen ? screen->errorTitle : QString();
    }

    // Provided first, as members are initialised in this order and the getInstance() calls below
    // may create handlers that use the host.
    sim::SimulatedUsbHost& usb = RunScope::provide<UsbHost, sim::SimulatedUsbHost>();
    TestServices services{*this};
    FakeLoginViewer loginViewer{services};
    ApplicationHandler& controller = ApplicationHandler::getInstance();
    ViewHandler& views = ViewHandler::getInstance();
    KelvoDeviceCommunicationHandler& session = KelvoDeviceCommunicationHandler::getInstance();
    QStringList hooks;
    std::optional<MainApplicationDrawer> drawer;
};

}  // namespace kelvo
