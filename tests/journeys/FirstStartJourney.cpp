/*
 * Drives the app through its first start, from the choice of language to the login screen and on
 * to the training list. The fixture puts plain screens in place, and its two helpers pick a
 * language and press the continue button. Tests launch the app, step through the setup and
 * relaunch where they need to see what outlasts a restart.
 */
#include "core/cache/ConfigCache.h"
#include "core/logging/ErrorLogging.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "journeys/support/PlainScreens.h"
#include "online/oauth/StravaOAuth.h"

namespace kelvo {
namespace {

class FirstStart : public Journey
{
protected:
    FirstStart() { usePlainScreens(*this); }

    void pick(const char* languageKey)
    {
        click(findText(text(languageKey)));
        advance(10ms);
    }

    void continueTo(const QString& id)
    {
        tap(u"continueButton"_s);
        awaitScreen(id);
    }
};

class FirstStartOn : public FirstStart, public testing::WithParamInterface<bool>
{
};

TEST_P(FirstStartOn, LeadsThroughLanguageAndLoginsToTheListAndNeverComesBack)
{
    onPhone = GetParam();
    launchAsItIs();
    EXPECT_EQ(screenID(), ViewHandler::VIEW_INITIAL_START);
    EXPECT_FALSE(shows(u"menuIcon"_s));
    // A swipe from the left edge must not bring the menu in either, since the setup has yet to be
    // finished.
    drag({1, 120}, {420, 120});
    advance(1s);
    EXPECT_FALSE(shows(u"navi"_s));
    shot(u"language"_s);

    pick("LANGUAGE_GERMAN");
    EXPECT_TRUE(showsText(u"SPRACHE WÄHLEN"_s));
    EXPECT_EQ(find(u"list"_s)->property("selectedIndex"), 0);
    shot(u"german"_s);

    continueTo(ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING);
    EXPECT_FALSE(shows(u"backButton"_s));
    shot(u"logins"_s);

    tap(u"oauthButton"_s, find(u"stravaLogin"_s));
    advance(2s);
    // Asserted, not expected, because the next line goes through this pointer.
    ASSERT_TRUE(loginViewer->popUp());
    loginViewer->popUp()->webView->press("allow");
    await("the login", [] { return !StravaOAuth::getInstance().loggedOut(); });
    shot(u"logged-in"_s);

    continueTo(ViewHandler::VIEW_TRAINING_DATA);
    openMenu();
    EXPECT_TRUE(showsText(u"Trainingsdaten"_s));

    relaunch();
    EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_TRUE(shows(u"menuIcon"_s));
    EXPECT_TRUE(showsText(u"Kein Gerät verbunden"_s));
    EXPECT_EQ(errors, QStringList());
}

INSTANTIATE_TEST_SUITE_P(, FirstStartOn, testing::Bool(),
                         [](const auto& run) { return run.param ? "Phone" : "Desktop"; });

TEST_F(FirstStart, BeginsAgainInThePickedLanguageWhenItWasNotFinished)
{
    launchAsItIs();
    pick("LANGUAGE_POLISH");
    continueTo(ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING);
    shot(u"polish"_s);

    // The picked language outlasts the restart, but the setup starts over because the training
    // list was never reached.
    relaunch();
    EXPECT_EQ(screenID(), ViewHandler::VIEW_INITIAL_START);
    EXPECT_TRUE(showsText(u"WYBIERZ JĘZYK"_s));
    EXPECT_EQ(find(u"list"_s)->property("selectedIndex"), 6);
}

TEST_F(FirstStart, TheLanguageListScrollsOnlyInALowWindow)
{
    launchAsItIs();
    const QQuickItem* list = find(u"list"_s);
    EXPECT_EQ(list->height(), 7 * 55);

    resizeWindow({480, 620});
    EXPECT_EQ(list->width(), 480);
    // This comes to 284, less than the 385 of seven rows, so the list has to scroll.
    EXPECT_EQ(list->height(), 620 - 85 - 65 - 11 - 65 - 2 * 55);
    // Polish is the last row, index 6, from 330 to 385, so it lies below the visible part until
    // the wheel has turned.
    wheel(list, 10);
    advance(1s);
    shot(u"low-window"_s);
    pick("LANGUAGE_POLISH");
    EXPECT_TRUE(showsText(u"WYBIERZ JĘZYK"_s));
}

TEST_F(FirstStart, AnErrorLeadsBackToTheSetup)
{
    launchAsItIs();
    continueTo(ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING);
    ErrorLogging::getInstance().receiveMessageFromStaticFunction({.message = u"no access"_s});
    awaitScreen(ViewHandler::VIEW_ERROR);

    goBack();
    EXPECT_EQ(screenID(), ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING);
    continueTo(ViewHandler::VIEW_TRAINING_DATA);
}

TEST_F(FirstStart, AKnownUpdateWaitsForTheEndOfTheSetup)
{
    // Offered before the launch, and given 5 s to be noticed, yet it may only take the place of
    // the training list once the logins are done.
    services.softwareUpdate.offer = {.versionNumber = 90000};
    launchAsItIs();
    advance(5s);
    continueTo(ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING);
    continueTo(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
}

}  // namespace
}  // namespace kelvo
