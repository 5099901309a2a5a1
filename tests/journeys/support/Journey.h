#pragma once

#include "frontend/shell/navigation/ScreenTable.h"
#include "frontend/shell/startUp/Preloader.h"
#include "sim/devices/SimulatedUsbHost.h"
#include "support/RunFixture.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"
#include "support/ui/QuickDriver.h"

#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kelvo {

/// The whole app in its real window, on a simulated USB host and the stand-in services, with a user in front of it.
/// It is apart from GoogleTest's fixture so that a loop can make a fresh one for each of its rounds.
///
/// Whatever waits for something fails the test by throwing when it doesn't come, so a journey reads straight through.
class AppRun : public TestRun, public QuickDriver
{
public:
    AppRun();
    ~AppRun();
    Q_DISABLE_COPY_MOVE(AppRun)

    /// Starts the app as one that has been set up before, and waits until its splash has gone.
    void launch(const QString& language = QStringLiteral("en_US"));
    /// Starts it on whatever the store holds: at first that is nothing, as after the installation.
    void launchAsItIs();
    /// Quits and starts again with the same home folder. No device is plugged in afterwards.
    void relaunch();

    sim::SimulatedUsbHost& usb() const;
    /// Plugs the device in and waits until its unit is loaded and the screen shows it.
    void plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device);
    void awaitUnitLoaded();

    /// Cuts or restores the way to the internet, and waits until the app has noticed.
    void setOnline(bool online);

    /// The text of a language key.
    static QString text(const char* key);
    static QString screenID();
    /// Whether an item of that object name is visible.
    bool shows(const QString& objectName) const;
    bool showsText(const QString& shown) const { return findText(shown) != nullptr; }

    /// Clicks the visible item of that object name.
    void tap(const QString& objectName, QQuickItem* within = nullptr);
    void resizeWindow(const QSize& size);
    void openMenu();
    /// Opens the side menu and picks the entry that leads to the screen.
    void goTo(const QString& id);
    /// Uses the footer's back button or, on Android, the back key, and lets the slide end.
    void goBack();

    void await(const char* what, const std::function<bool()>& condition, std::chrono::milliseconds limit = 10min);
    /// Waits until the screen is the active one and has slid in.
    void awaitScreen(const QString& id);
    void awaitItem(const QString& objectName);

    /// Marks a state of the journey: no text may be cut short in it. With KELVO_SHOTS it is saved as a picture, named
    /// after the test, the count of states so far and `state`.
    void shot(const QString& state);

    TestServices services{*this};

    /// These take effect at the next launch.
    ScreenTable screens;
    bool onPhone = false;
    /// False leaves the logins to the real web engine.
    bool fakeLogins = true;

    std::optional<FakeLoginViewer> loginViewer;

private:
    void providePlatform();

    std::optional<Preloader> _app;
    int _shots = 0;
};

class Journey : public testing::Test, public AppRun
{
};

}  // namespace kelvo
