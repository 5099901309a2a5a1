/*
 * Walks through the pages behind the app settings: the language, the terms with their privacy
 * link, and the check for a new software version. The tests prepare the answer of the simulated
 * update service, launch the app and read the screen, the menu and the addresses handed to the
 * browser. Settings that count at the start, such as the offer or the phone mode, are made before
 * launch or relaunch.
 */
#include "core/ServiceSettings.h"
#include "core/cache/ConfigCache.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"

namespace kelvo {
namespace {

class AppSettingsJourney : public Journey
{
protected:
    void openPage(const QString& button, const QString& id)
    {
        goTo(ViewHandler::VIEW_APP_SETTINGS);
        tap(button);
        awaitScreen(id);
    }

    // Needs the update page to be open. The button's return marks the end of the check, so the
    // caller can read the result at once.
    void checkAgain()
    {
        tap(u"checkBtn"_s);
        EXPECT_TRUE(showsText(text("SOFTWAREUPDATE_SEARCHING")));
        awaitItem(u"checkBtn"_s);
    }
};

TEST_F(AppSettingsJourney, ALanguageChangeRebuildsScreenAndMenuAndOutlastsARestart)
{
    launch();
    goTo(ViewHandler::VIEW_APP_SETTINGS);
    tap(u"picker"_s);
    advance(500ms);
    click(findText(text("LANGUAGE_GERMAN")));
    advance(500ms);

    EXPECT_TRUE(showsText(u"APP-EINSTELLUNGEN"_s));
    openMenu();
    EXPECT_TRUE(showsText(u"Trainingsdaten"_s));
    // German text after the restart shows that the choice was stored and not just applied to the
    // running screens.
    relaunch();
    EXPECT_TRUE(showsText(u"Kein Gerät verbunden"_s));
}

TEST_F(AppSettingsJourney, TheTermsLinkToThePrivacyPageOnlyWhenOneIsSet)
{
    launch();
    openPage(u"termsButton"_s, ViewHandler::VIEW_COPYRIGHT);
    EXPECT_TRUE(showsText(text("COPYRIGHT_6_1")));
    // The link is opened by focus and space bar, which covers its use without a pointer.
    find(u"link"_s)->forceActiveFocus();
    pressKey(Qt::Key_Space);
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(services.address(u"/"_s))));

    goBack();
    // The setting is cleared while the page is closed, so the page opened next has to read it
    // anew.
    ServiceSettings::set(ServiceSetting::PrivacyPage, {});
    openPage(u"termsButton"_s, ViewHandler::VIEW_COPYRIGHT);
    EXPECT_FALSE(shows(u"link"_s));
}

TEST_F(AppSettingsJourney, AForcedUpdateLocksTheAppUntilACheckLiftsIt)
{
    // The number 90000 is shown as 9.0.0 below.
    services.softwareUpdate.offer = {.versionNumber = 90000, .forced = true};
    launch();
    awaitScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
    EXPECT_TRUE(showsText(u"New version 9.0.0"_s));
    EXPECT_FALSE(shows(u"backButton"_s) || shows(u"linkIcon"_s) || find(u"menuIcon"_s)->isEnabled());

    // Another check may drop the controller's record at any time.
    ApplicationHandler::getInstance().softwareUpdateAvailable.reset();
    tap(u"link"_s);
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(services.softwareUpdate.downloadURL)));

    // With no offer left, the next check has to give back the back button and the menu.
    services.softwareUpdate.offer.reset();
    checkAgain();
    EXPECT_TRUE(shows(u"okGroup"_s) && shows(u"backButton"_s) && find(u"menuIcon"_s)->isEnabled());
}

TEST_F(AppSettingsJourney, AForcedUpdateWithoutAWebAddressLocksNothingAndSaysWhy)
{
    // A lock without a usable address would leave the user no way out. The first round offers an
    // ftp address on the desktop, the second an empty one on a phone.
    services.softwareUpdate.offer = {.versionNumber = 90000, .forced = true};
    services.softwareUpdate.downloadURL = u"ftp://example.org/kelvo-companion.deb"_s;
    launch();
    for (const QString& platform : {u"desktop"_s, u"phone"_s}) {
        if (platform == u"phone") {
            // German, for its long words.
            ConfigCache::getInstance().setValue(LanguageManager::DEFAULT_LANGUAGE_PACK, u"de_DE"_s);
            services.softwareUpdate.downloadURL.clear();
            onPhone = true;
            relaunch();
        }
        awaitScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
        EXPECT_TRUE(showsText(text("SOFTWAREUPDATE_NO_DOWNLOAD")));
        EXPECT_TRUE(showsText(text("SOFTWAREUPDATE_UPDATE_AVAILABLE")));
        EXPECT_FALSE(shows(u"link"_s) || shows(u"linkIcon"_s));
        EXPECT_TRUE(shows(u"checkBtn"_s) && find(u"menuIcon"_s)->isEnabled());
        // Unequal means that the button shows on the desktop, where onPhone is false, and is
        // missing on the phone.
        EXPECT_NE(shows(u"backButton"_s), onPhone) << "Android has its back key instead";
        shot(platform);

        goBack();
        EXPECT_NE(screenID(), ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
    }
}

TEST_F(AppSettingsJourney, APhoneIsLedToItsStore)
{
    onPhone = true;
    services.softwareUpdate.offer = {.versionNumber = 90000};
    launch();
    awaitScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
    EXPECT_FALSE(shows(u"link"_s));
    tap(u"linkIcon"_s);
    EXPECT_EQ(browser.opened.size(), 1);
}

TEST_F(AppSettingsJourney, ACheckThatLearnedNothingNeverReadsAsUpToDate)
{
    launch();
    openPage(u"updateButton"_s, ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
    for (const auto failure :
         {sim::Failure::Refusal, sim::Failure::ErrorStatus, sim::Failure::Junk, sim::Failure::Stall}) {
        // Each failure starts from a page that reads as up to date, since the recovery and second
        // check of the round before restore that state.
        EXPECT_TRUE(shows(u"okGroup"_s));
        services.fail(sim::Endpoint::SoftwareUpdate, failure);
        checkAgain();
        EXPECT_TRUE(showsText(text("SOFTWAREUPDATE_CHECK_FAILED")));
        services.recover(sim::Endpoint::SoftwareUpdate);
        checkAgain();
    }
    // An empty service address counts as a failed check too, not as the absence of news.
    ServiceSettings::set(ServiceSetting::SoftwareUpdateBase, {});
    checkAgain();
    EXPECT_TRUE(showsText(text("SOFTWAREUPDATE_CHECK_FAILED")));
}

}  // namespace
}  // namespace kelvo
