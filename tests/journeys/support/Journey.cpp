/*
 * Runs the whole app inside a test and plays its user. A launch provides the simulated platform
 * first, then builds the app, attaches the driver to its window and waits for the splash to end.
 * Taps look up items by object name, and waiting goes through await(), which throws when the
 * condition doesn't come true in time.
 */
#include "journeys/support/Journey.h"

#include "core/NetworkCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "core/helper/Capabilities_helper.h"
#include "core/language/LanguageManager.h"
#include "frontend/screens/Screens.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/shell/startUp/Stage.h"
#include "platform/PlatformFacts.h"

#include <QCoreApplication>

#include <stdexcept>

namespace kelvo {

namespace {

constexpr QSize DESKTOP_SCREEN{1920, 1080};
/// As much room as a phone of 1080 by 1920 pixels at 440 DPI has, in half the pixels.
constexpr QSize PHONE_SCREEN{540, 960};
// Half of 440, so that the halved pixels cover the same physical width: 540 / 220 and 1080 / 440
// are both about 2.45 inches.
constexpr double PHONE_DPI = 220;
/// Enough for the side menu to slide, and for a device screen to follow the loaded unit.
constexpr auto MOMENT = 300ms;

}  // namespace

// TestRun comes first in the list of bases, so it is already constructed when QuickDriver receives
// it.
AppRun::AppRun() : QuickDriver(static_cast<TestRun&>(*this)), screens(appScreens())
{
    RunScope::provide<UsbHost, sim::SimulatedUsbHost>();
}

AppRun::~AppRun()
{
    // Members are destroyed only after this body, so the app is reset by hand to be gone before
    // endRun().
    _app.reset();
    endRun();
}

void AppRun::launch(const QString& language)
{
    // Both values must be in the cache before the app is built, or it would start with the first
    // setup or in another language.
    ConfigCache::getInstance().setValue(ViewHandler::VIEW_INITIAL_START, false);
    ConfigCache::getInstance().setValue(LanguageManager::DEFAULT_LANGUAGE_PACK, language);
    launchAsItIs();
}

void AppRun::launchAsItIs()
{
    providePlatform();
    _app.emplace(screens);
    attach(&Stage::getInstance().window());
    await("the end of the splash", [this] { return _app->hasStarted(); });
}

void AppRun::relaunch()
{
    // The old app has to be gone before the run restarts. The new USB host then starts without the
    // devices that were plugged into the former one.
    _app.reset();
    restart();
    RunScope::provide<UsbHost, sim::SimulatedUsbHost>();
    launchAsItIs();
}

void AppRun::providePlatform()
{
    // This must come before isDesktop() is asked, because the screen size depends on the answer.
    if (onPhone)
        usePhone(PHONE_DPI);
    platformFacts().screenSize = Capabilities_helper::isDesktop() ? DESKTOP_SCREEN : PHONE_SCREEN;
    // The first launch creates the viewer. A relaunch finds it here and lends the same object to
    // the new run.
    if (loginViewer)  // it keeps its cookies, as the real one does
        RunScope::lend<LoginViewer>(*loginViewer);
    else if (fakeLogins)
        loginViewer.emplace(services);
}

sim::SimulatedUsbHost& AppRun::usb() const
{
    // The cast holds because the constructor and relaunch() both provide a SimulatedUsbHost under
    // this interface.
    return static_cast<sim::SimulatedUsbHost&>(RunScope::require<UsbHost>());
}

void AppRun::plugAndLoad(const std::shared_ptr<sim::SimulatedDevice>& device)
{
    usb().plug(device);
    awaitUnitLoaded();
}

void AppRun::awaitUnitLoaded()
{
    await("the unit's data", [] { return ApplicationHandler::getInstance().loadUnitDataComplete; });
    advance(MOMENT);
}

void AppRun::setOnline(bool online)
{
    // The web root is switched before the network state, so that a check set off by the change
    // already meets the new answer.
    if (online)
        services.recover(sim::Endpoint::WebRoot);
    else
        services.fail(sim::Endpoint::WebRoot, sim::Failure::Refusal);
    network.setUp(online);
    await("the change of reachability", [online] { return NetworkCommunicationHandler::online() == online; });
}

QString AppRun::text(const char* key)
{
    QString found = LanguageManager::getString(QString::fromLatin1(key));
    // A missing text marks the test as failed but lets it go on with the empty string.
    EXPECT_FALSE(found.isEmpty()) << "there is no text for " << key;
    return found;
}

QString AppRun::screenID()
{
    return ViewHandler::getInstance().activeScreenID();
}

bool AppRun::shows(const QString& objectName) const
{
    return !findAll(objectName).isEmpty();
}

void AppRun::tap(const QString& objectName, QQuickItem* within)
{
    settle();
    // On an empty list value(0) gives null, which leads to the exception below. Of several matches
    // the first is clicked.
    const QQuickItem* item = findAll(objectName, within).value(0);
    if (!item)
        throw std::runtime_error(u"%1 shows no %2"_s.arg(screenID(), objectName).toStdString());
    click(item);
}

void AppRun::resizeWindow(const QSize& size)
{
    window()->resize(size);
    QCoreApplication::processEvents();
    settle();
}

void AppRun::openMenu()
{
    tap(u"menuIcon"_s);
    advance(MOMENT);
}

void AppRun::goTo(const QString& id)
{
    openMenu();
    // Menu entries carry the screen's id in their object name, so an id without an entry ends in
    // the exception of tap().
    tap(u"menu."_s + id);
    advance(MOMENT);
    if (screenID() != id)
        throw std::runtime_error(u"the menu led to %1, not to %2"_s.arg(screenID(), id).toStdString());
}

void AppRun::goBack()
{
    if (Capabilities_helper::isAndroid())
        pressKey(Qt::Key_Back);
    else
        tap(u"backButton"_s);
    advance(ViewHandler::SLIDE_DURATION);
}

void AppRun::await(const char* what, const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The error lists the visible texts, so a failed wait tells what the app showed instead.
    if (!runUntil(condition, limit)) {
        throw std::runtime_error(u"waited in vain for %1; %2 shows: %3"_s
                                     .arg(QString::fromUtf8(what), screenID(), visibleTexts().join(u" | "_s))
                                     .toStdString());
    }
    settle();
}

void AppRun::awaitScreen(const QString& id)
{
    // The id can match while the screen is still sliding, hence the second condition. The bytes
    // behind qPrintable() live until the end of this statement, thus as long as await() needs
    // them.
    await(qPrintable(id), [&id] { return screenID() == id && ViewHandler::getInstance().isIdle(); });
}

void AppRun::awaitItem(const QString& objectName)
{
    await(qPrintable(objectName), [this, &objectName] { return shows(objectName); });
}

void AppRun::shot(const QString& state)
{
    settle();
    // This check runs in each call, also when no pictures are wanted.
    EXPECT_EQ(truncatedTexts(), QStringList()) << "cut short in the state " << state.toStdString();
    if (qEnvironmentVariableIsEmpty("KELVO_SHOTS"))
        return;
    // GoogleTest gives null here outside a running test, so pictures can only be taken within one.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The third picture of a test Menu.Opens in the state "list" is named Menu.Opens.03-list.
    QString name = u"%1.%2.%3-%4"_s.arg(QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()),
                                        QString::number(++_shots).rightJustified(2, u'0'), state);
    // Names of parameterized tests contain slashes, which would otherwise be taken for folders.
    screenshot(name.replace(u'/', u'-'));
}

}  // namespace kelvo
