/*
 * Moves between screens and checks which one is active, which instances survive and which timed
 * steps still run. A plain showScreen() takes effect within the call, while a slide needs the
 * clock: during it requests to show a screen are dropped, whereas a step back or an update of the
 * screens waits for its end. QPointers tell when a screen is destroyed, which may come well after
 * it has been left.
 */
#include "ShellFixture.h"
#include "support/Recorder.h"

#include <QPointer>

#include <stdexcept>

namespace kelvo {
namespace {

class Navigation : public ShellFixture
{
protected:
    Navigation() { start(); }
};

TEST_F(Navigation, ARequestDuringASlideIsDroppedAndPushesNothing)
{
    slideTo(UPLOAD);
    views.showScreen(SETTINGS);
    views.showScreen(u"noSuchScreen"_s);
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), UPLOAD);

    views.goBack();
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), LIST);
    // LIST is built without back navigation. Allowing it here leaves the empty history as the only
    // reason to stay.
    probe().setHasBackwardNavigation(true);
    views.goBack();
    EXPECT_EQ(views.activeScreenID(), LIST);
}

TEST_F(Navigation, BackDuringASlideWaitsAndIsTakenOnce)
{
    views.showScreen(SETTINGS);
    const QPointer<CustomScreen> left = views.activeScreen();
    slideTo(UPLOAD);
    views.goBack();
    views.goBack();
    runFor(399ms);
    EXPECT_EQ(views.activeScreenID(), UPLOAD);

    runFor(2s);
    EXPECT_EQ(views.activeScreenID(), SETTINGS);
    EXPECT_TRUE(left.isNull());
}

TEST_F(Navigation, AScreenShownAgainBeforeItsDisposalIsANewOneAndStays)
{
    const QPointer<CustomScreen> left = views.activeScreen();
    slideTo(UPLOAD);
    // By now the slide is over, so goBack() acts at once, but the old LIST screen still awaits
    // disposal. The one shown next has to be another instance, or the disposal would take it away.
    runFor(360ms);
    ASSERT_FALSE(left.isNull());
    views.goBack();
    const QPointer<CustomScreen> shown = views.activeScreen();

    runFor(2s);
    EXPECT_TRUE(left.isNull());
    EXPECT_TRUE(views.isActive(shown));
}

TEST_F(Navigation, BackIsRefusedByAPopUpAndByTheScreen)
{
    views.showScreen(UPLOAD);
    views.setPopUpMode(true);
    views.goBack();
    views.setPopUpMode(false);
    probe().setHasBackwardNavigation(false);
    views.goBack();
    EXPECT_EQ(views.activeScreenID(), UPLOAD);
}

TEST_F(Navigation, ACachedScreenLivesUntilTheScreensAreUpdated)
{
    views.showScreen(VIDEOS);
    const QPointer<CustomScreen> videos = views.activeScreen();
    views.showScreen(LIST);
    runFor(1s);
    views.showScreen(VIDEOS);
    EXPECT_TRUE(views.isActive(videos));

    const Recorder updates(views, &ViewHandler::viewUpdateEvent);
    slideTo(UPLOAD);
    const QPointer<CustomScreen> upload = views.activeScreen();
    // Called in mid-slide, so the update waits: the event comes once, after the slide, with UPLOAD
    // active again as a new instance and the kept VIDEOS gone.
    views.updateScreens();
    EXPECT_EQ(updates.count(), 0);
    runFor(1s);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(views.activeScreenID(), UPLOAD);
    EXPECT_TRUE(videos.isNull() && upload.isNull());
}

TEST_F(Navigation, SavedPropertiesComeBackUntilTheHistoryIsCleared)
{
    views.views[SETTINGS].create = [this] {
        auto screen = std::make_unique<ProbeScreen>(hooks);
        screen->savePropertiesForBackNavigation = true;
        return screen;
    };
    const auto nameAfterReturn = [this](bool clear) {
        views.showScreen(UPLOAD);
        if (clear)
            views.clearHistory();
        views.goBack();
        runFor(1s);
        return views.activeScreen()->objectName();
    };
    views.showScreen(SETTINGS, {{u"objectName"_s, u"kept"_s}});
    EXPECT_EQ(nameAfterReturn(false), u"kept"_s);
    EXPECT_EQ(nameAfterReturn(true), QString());

    EXPECT_THROW(views.showScreen(UPLOAD, {{u"misspelt"_s, 1}}), std::invalid_argument);
}

TEST_F(Navigation, AScreenThatLeavesInItsOwnStepSurvivesTheStepAndTakesItsOtherStepsWithIt)
{
    const QPointer<ProbeScreen> screen = &probe();
    screen->after(10ms, [&] {
        views.showScreen(SETTINGS);
        hooks.append(screen ? u"alive"_s : u"deleted"_s);
        // Asked for by a screen that has been left, so it never runs, like the second step due at
        // the same 10 ms.
        screen->after(1ms, [this] { hooks.append(u"after leaving"_s); });
    });
    screen->after(10ms, [this] { hooks.append(u"second step"_s); });
    runFor(1s);
    EXPECT_EQ(hooks, QStringList{u"alive"_s});

    probe().after(100ms, [this] { hooks.append(u"during the slide"_s); });
    slideTo(UPLOAD);
    runFor(1s);
    EXPECT_EQ(hooks, QStringList{u"alive"_s});
}

TEST_F(Navigation, TheBarRisesInTenStepsFallsAtOnceAndCreepsWhenAnimated)
{
    ScreenHeader& header = *probe().header();
    header.setProgress(50);
    clock.advance(80ms);
    // Ten steps of 5 lead to 50, and nine have been taken after 80 ms: 9 * 5 = 45.
    EXPECT_DOUBLE_EQ(header.progress(), 45);
    clock.advance(1s);
    EXPECT_EQ(header.progress(), 50);

    header.setProgress(20);
    EXPECT_EQ(header.progress(), 20);
    header.animate();
    clock.advance(590ms);
    EXPECT_NEAR(header.progress(), 30, 1e-6);
    // Below 0 counts as 0, and the fall also ends the creeping: a second later the bar is still
    // empty.
    header.setProgress(-5);
    clock.advance(1s);
    EXPECT_EQ(header.progress(), 0);

    header.setProgress(250);
    clock.advance(90ms);
    EXPECT_EQ(header.progress(), 100);
}

}  // namespace
}  // namespace kelvo
