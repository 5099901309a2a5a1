/*
 * Tests the frame around the screens: menu, transitions, footer buttons, back key, splash and the
 * way a device's connection is shown. Plain screens stand in for the features, so that the checks
 * depend on the frame. Simulated devices are plugged in through the USB host, and faults or delays
 * set there lead to the loading, connected, unplugged and error states. Time moves on by advance
 * and the await calls, so a check made right after an action sees the state before an animation
 * has run.
 */
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/theme/Colors.h"
#include "journeys/support/Journey.h"
#include "journeys/support/PlainScreens.h"
#include "platform/PlatformFacts.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"
#include "sim/devices/SampleDevices.h"

namespace kelvo {
namespace {

using Session = KelvoDeviceCommunicationHandler;

class Frame : public Journey
{
protected:
    Frame() { usePlainScreens(*this); }

    // Renders the whole window for a single pixel, so the result is what the user sees, with
    // anything that covers the point included.
    QColor colourAt(const QPointF& point) { return window()->grabWindow().pixelColor(point.toPoint()); }
    // Samples the entry's background 3 pixels in from its top left corner, and needs the menu to
    // be open, as the colour is read from the picture of the window.
    bool isHighlighted(const QString& id)
    {
        return colourAt(boundsOf(find(u"menu."_s + id)).topLeft() + QPointF(3, 3)) == QColor(Colors::GREEN);
    }

    // The drag starts 2 pixels from the left edge, and the second that follows lets the menu
    // settle before it is looked for.
    bool menuOpensBySwipe()
    {
        drag({2, 400}, {420, 400});
        advance(1s);
        return shows(u"navi"_s);
    }

    // Goes straight to the view handler, past the menu, so that the transition is the known one.
    // It returns while the slide is still to run.
    void slideToUpload()
    {
        ViewHandler::getInstance().showScreen(ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD, {},
                                              ViewHandler::slideToLeftTransition());
    }
};

TEST_F(Frame, TheMenuLeadsToEachFeatureAndShowsWhereOneIs)
{
    launch();
    // Follows the screen that is showing: on each round the highlight must still be on it and not
    // yet on the entry about to be tapped.
    QString previous = ViewHandler::VIEW_TRAINING_DATA;
    for (const QString& id :
         {ViewHandler::VIEW_DELETE_TRAININGS, ViewHandler::VIEW_DEVICE_SETTINGS, ViewHandler::VIEW_DEVICE_AGPS,
          ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, ViewHandler::VIEW_VIDEOS, ViewHandler::VIEW_APP_SETTINGS}) {
        openMenu();
        EXPECT_TRUE(isHighlighted(previous));
        EXPECT_FALSE(isHighlighted(id));
        tap(u"menu."_s + id);
        advance(1s);
        EXPECT_TRUE(shows(id));
        EXPECT_FALSE(shows(u"navi"_s));
        previous = id;
    }

    // Choosing the feature that is already open must only close the menu. The same pointer before
    // and after shows that the screen was not built anew.
    const CustomScreen* shown = ViewHandler::getInstance().activeScreen();
    goTo(previous);
    EXPECT_EQ(ViewHandler::getInstance().activeScreen(), shown);
    EXPECT_FALSE(shows(u"navi"_s));
}

TEST_F(Frame, TheMenuFitsInEveryLanguageOnDesktopAndPhone)
{
    launch();
    for (const QString& platform : {u"desktop"_s, u"phone"_s}) {
        openMenu();
        for (const QString& language : LanguageManager::LOCALES) {
            ApplicationHandler::getInstance().changeLanguage(language);
            advance(10ms);
            const QQuickItem* entry = find(u"menu.deviceAGPS"_s);
            // Looked up again after each change of language, because the text to search for is a
            // different one.
            const QQuickItem* description = findText(text("DEVICE_AGPS.MENU_DESCRIPTION"));
            EXPECT_TRUE(boundsOf(entry).contains(boundsOf(description))) << language.toStdString();
            shot(platform + u'-' + language);
        }
        // The relaunch makes the switch to the phone layout take effect for the second round.
        onPhone = true;
        relaunch();
    }
}

TEST_F(Frame, TheMenuOpensBySwipeAndClosesByATapBesideIt)
{
    launch();
    EXPECT_TRUE(menuOpensBySwipe());
    click(QPointF(window()->width() - 10, 400));
    advance(1s);
    EXPECT_FALSE(shows(u"navi"_s));

    // Opened once more, because closing it by a tap must leave the menu usable.
    openMenu();
    EXPECT_TRUE(shows(u"navi"_s));
}

TEST_F(Frame, TheMenuIsGoneWhileAnythingLocksIt)
{
    launch();
    // Each entry turns one reason for a lock on or off, so that one loop can put all of them
    // through the same steps.
    const std::function<void(bool)> locks[] = {
        [](bool on) { Session::getInstance().setDownloadMode(on); },
        [](bool on) { Session::getInstance().setFWUpdateMode(on); },
        [](bool on) { emit ApplicationHandler::getInstance().softwareUpdateRequiredEvent(on); },
    };
    for (const auto& lock : locks) {
        openMenu();
        EXPECT_TRUE(shows(u"navi"_s));
        // Locked while the menu is open, so it has to close by itself, and after that neither the
        // icon nor a swipe may bring it back.
        lock(true);
        advance(1s);
        openMenu();
        EXPECT_FALSE(shows(u"navi"_s));
        EXPECT_FALSE(menuOpensBySwipe());
        lock(false);
    }

    // With two locks set, releasing one must not free the menu: the locks count separately, and
    // the last one still holds.
    locks[0](true);
    locks[2](true);
    locks[0](false);
    EXPECT_FALSE(find(u"menuIcon"_s)->isEnabled());
}

TEST_F(Frame, AMenuThatIsLockedWhileItIsBeingSwipedInDoesNotStay)
{
    launch();
    press({1, 120});
    // Nine moves of 40 pixels pull the menu in by hand. The finger stays down, so the lock arrives
    // in the middle of the gesture.
    for (int x = 40; x <= 360; x += 40)
        moveTo(QPointF(x, 120));
    ASSERT_TRUE(shows(u"navi"_s));

    emit ApplicationHandler::getInstance().softwareUpdateRequiredEvent(true);
    // Letting go this far in would be the end of an opening swipe, and the lock must win over it.
    release({360, 120});
    advance(1s);
    EXPECT_FALSE(shows(u"navi"_s));
}

TEST_F(Frame, AScreenSlidesInAndItsFooterSpreadsTheButtons)
{
    launch();
    slideToUpload();
    // Stops partway through the slide, where the leaving screen crosses the left edge and the new
    // one must join it without gap or overlap.
    advance(100ms);
    const QRectF leaving = boundsOf(find(ViewHandler::VIEW_TRAINING_DATA));
    EXPECT_LT(leaving.left(), 0);
    EXPECT_GT(leaving.right(), 0);
    EXPECT_EQ(boundsOf(find(ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD)).left(), leaving.right());
    shot(u"sliding"_s);

    awaitScreen(ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD);
    // With three buttons the outer two keep 24 pixels from the edges and the middle one is
    // centred, give or take a pixel for rounding.
    EXPECT_EQ(boundsOf(find(u"backButton"_s)).left(), 24);
    EXPECT_NEAR(centreOf(find(u"first"_s)).x(), window()->width() / 2.0, 1);
    EXPECT_EQ(boundsOf(find(u"second"_s)).right(), window()->width() - 24);
    shot(u"three-buttons"_s);

    goBack();
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_EQ(boundsOf(find(u"first"_s)).left(), 24);
}

TEST_F(Frame, OnAndroidTheBackKeyClosesTheMenuThenGoesBackThenLeavesTheApp)
{
    onPhone = true;
    launch();
    // A new QKeyEvent starts out accepted, so a false result means that the window turned the key
    // down. On Android that leaves the key to the system, which then leaves the app.
    const auto backKeyIsConsumed = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &key);
        advance(1s);
        return key.isAccepted();
    };
    slideToUpload();
    awaitScreen(ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD);
    EXPECT_FALSE(shows(u"backButton"_s));
    openMenu();

    // Three presses in a row: the first closes the menu and keeps the screen, the second goes
    // back, and the third finds nothing left to do.
    EXPECT_TRUE(backKeyIsConsumed());
    EXPECT_FALSE(shows(u"navi"_s));
    EXPECT_EQ(screenID(), ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD);
    EXPECT_TRUE(backKeyIsConsumed());
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_FALSE(backKeyIsConsumed());
}

TEST_F(Frame, ADeviceScreenFollowsEitherFamilyFromPlugToUnplug)
{
    launch();
    shot(u"no-device"_s);
    const std::shared_ptr<sim::SimulatedDevice> devices[] = {sim::makeGpsComputer(), sim::makeDockedComputer()};
    for (const auto& device : devices) {
        // Slows the replies so that the load is still under way after 500 ms, when the progress
        // bar is read.
        usb().replyDelay = 200ms;
        usb().plug(device);
        awaitItem(u"loadingData"_s);
        advance(500ms);
        EXPECT_GT(find(u"progressBar"_s)->property("value").toDouble(), 0);
        shot(u"loading"_s);

        awaitItem(u"deviceConnected"_s);
        shot(u"connected"_s);
        // A connection that has been made must outlast two idle minutes.
        advance(2min);
        EXPECT_TRUE(shows(u"deviceConnected"_s));

        usb().unplug(device);
        awaitItem(u"deviceNotConnected"_s);
    }
    EXPECT_EQ(errors, QStringList());
}

TEST_F(Frame, ASilentDeviceEndsInATimeOutAndIsConnectedAgain)
{
    launch();
    usb().plug(sim::makeGpsComputer());
    awaitItem(u"loadingData"_s);
    usb().failFrame(1, sim::Fault::NoReply);
    // Just short of the time-out, so the error must not have come yet.
    advance(59s);
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);

    awaitScreen(ViewHandler::VIEW_ERROR);
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("TIMEOUT", "Communication was interrupted.", "Please try again."));
    EXPECT_EQ(colourAt(centreOf(find(u"progressBar"_s))), QColor(Qt::red));
    shot(u"time-out"_s);

    // The device was never unplugged, so leaving the error screen has to be enough to connect it
    // again.
    goBack();
    awaitItem(u"deviceConnected"_s);
}

TEST_F(Frame, ADeviceThatMayNotBeOpenedIsExplainedAfterTheSplash)
{
    // Set before the device is plugged in and the app launched, so that the refusal meets the
    // start itself.
    usb().accessDenied = true;
    usb().plug(sim::makeGpsComputer());
    launch(u"de_DE"_s);

    awaitScreen(ViewHandler::VIEW_ERROR);
    EXPECT_TRUE(showsText(u"FEHLER"_s));
    EXPECT_TRUE(showsText(u"message:\n"_s + errors.first()));
    shot(u"error"_s);
}

TEST_F(Frame, TheSplashStaysForASecondOfTheStartedApp)
{
    // The started app connects a lone device a second later, and so while the splash still covers it.
    platformFacts().debugging = true;
    usb().plug(sim::makeGpsComputer());
    launch();
    // Gives the first console line that holds the text, or the end if there is none. An earlier
    // line compares as less, which is how the order of events is checked.
    const auto line = [this](const QString& text) {
        return std::ranges::find_if(console, [&text](const QString& entry) { return entry.contains(text); });
    };
    ASSERT_NE(line(u"connectDevice"_s), console.end());
    EXPECT_LT(line(u"connectDevice"_s), line(u"The splash has gone"_s));
}

TEST_F(Frame, TheAppStartsWithoutItsPicturesAndTexts)
{
    // Redirected before the launch, so that the start itself has to cope without the files.
    platformFacts().applicationFolder = homePath(u"nowhere"_s);
    launch(u"fr_FR"_s);
    EXPECT_TRUE(shows(u"deviceNotConnected"_s));
}

}  // namespace
}  // namespace kelvo
