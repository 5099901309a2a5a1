/*
 * Plays a whole session of the application: simulated devices are plugged in and out, services
 * fail or stall, and the tests watch which screen the ApplicationHandler shows and whether the
 * unit stays loaded. A new unit first has its firmware checked and then its data loaded, and
 * errors, notices and the update page must fit in around that. Conditions such as failing services
 * are set before the step they are meant to hit. Time passes in runFor, runUntil and plugAndLoad,
 * so the lengths given there decide which timers have run out.
 */
#include "ShellFixture.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "core/language/LanguageManager.h"
#include "core/logging/ErrorLogging.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"
#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "support/Recorder.h"

namespace kelvo {
namespace {

using Controller = ShellFixture;

// Enters through ErrorLogging and not through the controller, so it also covers the way from there
// to the page titled ERROR.
void raiseError()
{
    ErrorLogging::getInstance().receiveMessageFromStaticFunction({.message = u"broken"_s});
}

TEST_F(Controller, AnnouncesTheLoadOfAUnitInOrderAndThenStopsWatching)
{
    start();
    QStringList events;
    const auto note = [&](auto& sender, auto signal, const char* name) {
        // The drawer is the context object, so the connection ends with it. The name is copied
        // because the parameter is gone by the time the signal fires.
        QObject::connect(&sender, signal, &*drawer, [&events, name] { events.append(QString::fromLatin1(name)); });
    };
    note(controller, &ApplicationHandler::unitChangedEvent, "unit");
    note(controller, &ApplicationHandler::progressStartedEvent, "started");
    note(controller, &ApplicationHandler::progressChangedEvent, "changed");
    note(views, &ViewHandler::changedEvent, "display set");
    note(controller, &ApplicationHandler::progressCompleteEvent, "complete");
    note(controller, &ApplicationHandler::unitDataLoadedEvent, "loaded");

    const auto station = sim::makeDockedComputer();
    ASSERT_TRUE(plugAndLoad(station));
    runFor(5min);
    // Progress is reported many times over. Dropping repeats keeps the first place of each name,
    // so "started, changed, changed, complete" becomes "started, changed, complete" and the order
    // can be compared.
    events.removeDuplicates();
    EXPECT_THAT(events, testing::ElementsAre("unit", "started", "changed", "display set", "complete", "loaded"));
    EXPECT_EQ(views.activeScreenID(), LIST);

    // Only a station that is scanned again notices this.
    station->computer = nullptr;
    runFor(4s);
    // A station without its computer has no unit to show, so both the load and the firmware check
    // must count as undone.
    EXPECT_FALSE(controller.loadUnitDataComplete || controller.firmwareCheckComplete);
}

TEST_F(Controller, AnyOtherFirmwareThanTheInstalledOneIsRequiredAndTheUnitLoadsAllTheSame)
{
    // For the GPS computer any difference from 10200 makes the update required, even the lower
    // 10100. For the station the last two digits make no difference: 10299 is not required, 10300
    // is.
    const struct
    {
        bool gps;
        const char* offered;
        bool required;
    } cases[] = {{true, "10200", false},  {true, "10300", true},   {true, "10100", true},
                 {false, "10200", false}, {false, "10299", false}, {false, "10300", true}};
    start();
    for (const auto& [gps, offered, required] : cases) {
        SCOPED_TRACE(testing::Message() << (gps ? "GPS " : "station ") << offered);
        services.firmware.offers = {{gps ? u"R9GPS"_s : u"R41WLX"_s, QString::fromLatin1(offered), "file"}};
        std::shared_ptr<sim::SimulatedDevice> device = sim::makeDockedComputer({});
        if (gps)
            device = sim::makeGpsComputer({});
        // An earlier case may have left the firmware screen open, so each one starts from the
        // list.
        views.showScreen(LIST);

        ASSERT_TRUE(plugAndLoad(device));
        EXPECT_EQ(controller.firmwareUpdateRequired, required);
        EXPECT_EQ(views.activeScreenID(), required ? FIRMWARE : LIST);
        EXPECT_TRUE(FirmwareUpdateHandler::getInstance().offeredUpdate()) << "the firmware screen needs it too";
        // The device has to be gone before the next case, which sets a new offer and plugs in
        // another one.
        usb.unplug(device);
        runFor(1s);
    }
}

TEST_F(Controller, OnlyADeviceScreenThatIsShownGivesWayToARequiredUpdate)
{
    services.firmware.offers = {{u"R9GPS"_s, u"10300"_s, "file"}};
    start();
    // The videos do not depend on a device, so the update is marked as required but the screen
    // stays.
    views.showScreen(VIDEOS);
    ASSERT_TRUE(plugAndLoad(sim::makeGpsComputer({})));
    EXPECT_TRUE(controller.firmwareUpdateRequired);
    EXPECT_EQ(views.activeScreenID(), VIDEOS);
}

TEST_F(Controller, AFirmwareServiceThatNeverAnswersDoesNotKeepTheRidesBack)
{
    services.fail(sim::Endpoint::FirmwareCheck, sim::Failure::Stall);
    start();
    const auto gone = sim::makeGpsComputer({});
    usb.plug(gone);
    // The unit is known now while its firmware check hangs, which is the moment to pull it out.
    ASSERT_TRUE(runUntil([this] { return session.currentOnlineUnit() != nullptr; }));
    usb.unplug(gone);
    // A minute is enough for the hanging check to be given up; its late end must not be booked as
    // a finished check.
    runFor(1min);
    EXPECT_FALSE(controller.firmwareCheckComplete) << "the check was for a unit that has gone";

    // The service still stalls, so this load succeeds only if the check is abandoned after a
    // while.
    EXPECT_TRUE(plugAndLoad(sim::makeGpsComputer()));
    EXPECT_EQ(views.activeScreenID(), LIST);
}

TEST_F(Controller, AUnitThatGoesDuringItsFirstLoadLeavesNoTimeOutBehind)
{
    start();
    for (const auto& device : {std::shared_ptr<sim::SimulatedDevice>(sim::makeGpsComputer()),
                               std::shared_ptr<sim::SimulatedDevice>(sim::makeDockedComputer())}) {
        // A new recorder for each device starts at zero, so the wait below ends with the load of
        // this device and not of the one before.
        const Recorder started(controller, &ApplicationHandler::progressStartedEvent);
        usb.plug(device);
        ASSERT_TRUE(runUntil([&] { return started.count() > 0; }));
        usb.unplug(device);
        // Two minutes are more than the load's watchdog needs. Were it still running after the
        // unplugging, TIMEOUT would be shown here.
        runFor(2min);
        EXPECT_EQ(shownError(), QString());
        EXPECT_EQ(views.activeScreenID(), LIST);
    }
}

TEST_F(Controller, NoKindOfErrorIsLostDuringASlideAndEachUnlocksTheMenu)
{
    // The first two errors put the unit away, since the connection can no longer be relied on. A
    // sharing failure has nothing to do with the device and keeps it.
    const struct
    {
        std::function<void()> cause;
        QString title;
        bool resets;
    } cases[] = {{raiseError, u"ERROR"_s, true},
                 {[this] { controller.onCommunicationTimeout(); }, u"TIMEOUT"_s, true},
                 {[this] { controller.showError(u"refused"_s); }, u"SHARING FAILED"_s, false}};
    start();
    const auto gps = sim::makeGpsComputer({});
    for (const auto& [cause, title, resets] : cases) {
        ASSERT_TRUE(plugAndLoad(gps));
        // Both modes are on and a slide is under way when the error strikes, so it has to wait for
        // the slide and also undo the lock on the menu.
        session.setDownloadMode(true);
        session.setFWUpdateMode(true);
        slideTo(UPLOAD);
        cause();
        runFor(500ms);
        EXPECT_EQ(shownError(), title);
        EXPECT_EQ(session.currentOnlineUnit() == nullptr, resets);

        // Leaving the error screen early must not call off its reset.
        views.goBack();
        // The menu is released 500 ms after going back: at 499 it is still locked, one millisecond
        // later it is free.
        runFor(499ms);
        EXPECT_FALSE(drawer->mainButtonEnabled());
        runFor(1ms);
        EXPECT_TRUE(drawer->mainButtonEnabled());
        EXPECT_EQ(views.activeScreenID(), LIST);
        runFor(1s);
    }
}

TEST_F(Controller, AnErrorBeforeTheFirstScreenIsHeldAndASecondOneOnlyResets)
{
    // No screen exists yet, so the error must be kept through the two seconds and shown after the
    // start.
    raiseError();
    runFor(2s);
    start();
    runFor(1s);
    EXPECT_EQ(shownError(), u"ERROR"_s);

    ASSERT_TRUE(plugAndLoad(sim::makeGpsComputer({})));
    // The first error stays on the page, but the second still takes the loaded unit away.
    controller.onCommunicationTimeout();
    EXPECT_EQ(shownError(), u"ERROR"_s);
    EXPECT_FALSE(controller.loadUnitDataComplete);
}

TEST_F(Controller, AStoreThatCantBeWrittenIsToldOnceWhenTheRiderIsFreeAndTheDeviceStaysConnected)
{
    start();
    ConfigCache& store = ConfigCache::getInstance();
    // Saves fail for as long as this object lives, so it is held to the end of the test. It comes
    // after start, which can still write.
    const ReadOnlyFolder readOnly(platformFacts().dataFolder);
    const Recorder started(controller, &ApplicationHandler::progressStartedEvent);
    usb.plug(sim::makeGpsComputer());
    ASSERT_TRUE(runUntil([&] { return started.count() > 0; }));
    store.setValue(u"alreadySavedA"_s, true);
    // Waiting for an error as well lets a notice that comes too early fail the next check at once.
    ASSERT_TRUE(runUntil([this] { return controller.loadUnitDataComplete || !shownError().isEmpty(); }));
    EXPECT_EQ(shownError(), QString()) << "the error screen would stop the load's watchdog";

    session.setDownloadMode(true);
    runFor(1min);
    EXPECT_EQ(shownError(), QString()) << "a download is under way";
    session.setDownloadMode(false);
    runFor(500ms);
    ASSERT_EQ(shownError(), u"SETTINGS NOT SAVED"_s);
    const auto* notice = qobject_cast<ErrorScreen*>(views.activeScreen());
    EXPECT_TRUE(notice->errorDescription1.contains(platformFacts().dataFolder));
    EXPECT_EQ(notice->errorDescription2, u"Reason: Permission denied"_s);
    views.goBack();
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), LIST);

    // The address is kept for comparison: the same unit afterwards means that the failed saves
    // caused no reset and no new load.
    const auto* unit = session.currentOnlineUnit().get();
    // Two more saves fail, but the rider has been told and the list must stay.
    store.setValue(u"alreadySavedB"_s, true);
    store.setValue(u"alreadySharedB"_s, true);
    runFor(1min);
    EXPECT_EQ(views.activeScreenID(), LIST);
    EXPECT_EQ(session.currentOnlineUnit().get(), unit);
    EXPECT_TRUE(controller.loadUnitDataComplete);
}

TEST_F(Controller, AStoreNoticeDuringTheFirmwareCheckWaitsAndLeavesTheLoadWatched)
{
    start();
    const ReadOnlyFolder readOnly(platformFacts().dataFolder);
    // A save while the firmware service is still asked about the new unit.
    QObject::connect(&controller, &ApplicationHandler::unitChangedEvent, &*drawer, [this] {
        // The guard limits the save to a change that brings a unit.
        if (session.currentOnlineUnit())
            ConfigCache::getInstance().setValue(u"alreadySavedA"_s, true);
    });
    // Then the unit's load hangs.
    usb.failFramesStartingWith({86, 12, 0, 0, 0, 0, 0, 0, 255}, sim::Fault::NoReply, sim::SimulatedUsbHost::ALWAYS);
    usb.plug(sim::makeGpsComputer());
    ASSERT_TRUE(runUntil([this] { return controller.firmwareCheckComplete; }));
    runFor(1s);
    EXPECT_EQ(shownError(), QString()) << "the error screen would stop the load's watchdog";
    // With no notice in the way the watchdog runs out on the hanging load and reports it.
    runFor(2min);
    EXPECT_EQ(shownError(), u"TIMEOUT"_s);
}

TEST_F(Controller, AFaultOfTheDeviceTakesThePlaceOfTheStoreNotice)
{
    start();
    ASSERT_TRUE(plugAndLoad(sim::makeGpsComputer()));
    const ReadOnlyFolder readOnly(platformFacts().dataFolder);
    ConfigCache::getInstance().setValue(u"alreadySavedA"_s, true);
    runFor(1s);
    ASSERT_EQ(shownError(), u"SETTINGS NOT SAVED"_s);
    // An error page normally keeps its place when a second error comes, but the notice has to give
    // way to a device fault.
    raiseError();
    runFor(1s);
    EXPECT_EQ(shownError(), u"ERROR"_s);
    // One step back leads to the list, so the replaced notice must not be waiting underneath.
    views.goBack();
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), LIST);
}

TEST_F(Controller, APageThatOnlySharesTheStoreNoticesTitleIsNotTakenForIt)
{
    // A translation may give two pages one title; the sharing failure must stay in front of a later device fault.
    start();
    ASSERT_TRUE(plugAndLoad(sim::makeGpsComputer()));
    // The title is the notice's own, so a check by title would take this failure for the notice
    // and let the device fault replace it.
    controller.showError(LanguageManager::getString(u"APP_ERROR.STORE_TITLE"_s), u"upload refused"_s, {});
    runFor(1s);
    ASSERT_EQ(shownError(), u"SETTINGS NOT SAVED"_s);
    raiseError();
    runFor(1s);
    const auto* shown = qobject_cast<ErrorScreen*>(views.activeScreen());
    ASSERT_TRUE(shown);
    // Both pages would pass a check of the title; the description tells which one is in front.
    EXPECT_EQ(shown->errorDescription1, u"upload refused"_s);
}

TEST_F(Controller, ASharingErrorThatComesLateStillLeadsBack)
{
    start();
    // No upload is under way when the failure arrives, so going back must end at the list.
    controller.showError(u"refused"_s);
    views.goBack();
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), LIST);
}

TEST_F(Controller, TheUpdatePageWaitsForTheNetworkAndForARunAndOpensOnce)
{
    services.softwareUpdate.offer = {.versionNumber = 90000};
    // The refusal and the missing network are set before start, so its check for an update finds
    // no offer.
    services.fail(sim::Endpoint::WebRoot, sim::Failure::Refusal);
    network.setUp(false);
    start();
    runFor(1s);
    EXPECT_FALSE(controller.softwareUpdateAvailable);

    session.setDownloadMode(true);
    // The service recovers before the network returns, so the probe that follows gets its answer.
    services.recover(sim::Endpoint::WebRoot);
    network.setUp(true);
    runFor(1min);
    // The offer is known at once, but the page is held back while a download runs.
    EXPECT_TRUE(controller.softwareUpdateAvailable);
    EXPECT_EQ(views.activeScreenID(), LIST);

    // The test never ends the download itself. The error's reset does, and the update page then
    // waits until the error has been left.
    raiseError();
    runFor(1min);
    EXPECT_EQ(shownError(), u"ERROR"_s) << "the error must be read first";
    views.goBack();
    runFor(1s);
    EXPECT_EQ(views.activeScreenID(), UPDATE);

    views.showScreen(LIST);
    // The offer still stands, but a second check must not open the page again.
    controller.checkSoftwareupdateAvailable();
    runFor(1min);
    EXPECT_EQ(views.activeScreenID(), LIST);
}

TEST_F(Controller, AnUnreadableAnswerKeepsTheOfferAndAFailedCheckDropsIt)
{
    services.softwareUpdate.offer = {.versionNumber = 90000};
    start();
    // Junk has to come first, while the offer from the start is there to be kept; the refusal then
    // removes it.
    for (const auto& [failure, keepsOffer] : {std::pair(sim::Failure::Junk, true), {sim::Failure::Refusal, false}}) {
        services.fail(sim::Endpoint::SoftwareUpdate, failure);
        controller.checkSoftwareupdateAvailable();
        runFor(1s);
        EXPECT_EQ(controller.softwareUpdateAvailable.has_value(), keepsOffer);
    }
}

}  // namespace
}  // namespace kelvo
