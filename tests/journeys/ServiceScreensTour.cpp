/*
 * Walks through the satellite data, firmware and app settings screens, taking a picture of each
 * state as it appears. The test loads one unit and then runs the three tours in turn on the same
 * app. Each tour sets the simulated services or the connection just before the step that depends
 * on them.
 */
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SampleFirmware.h"

namespace kelvo {
namespace {

/// Passes every state of the screens that need a web service, in which no text may be cut short.
class ServiceScreens : public Journey, public testing::WithParamInterface<std::tuple<const char*, bool>>
{
protected:
    // The picture is named after both screen and object, since states such as transferProgress
    // occur on more than one screen.
    void shootWhenShown(const QString& objectName)
    {
        awaitItem(objectName);
        shot(screenID() + u'-' + objectName);
    }

    void tourAgps()
    {
        goTo(ViewHandler::VIEW_DEVICE_AGPS);
        setOnline(false);
        shootWhenShown(u"noInternetConnection"_s);
        setOnline(true);
        tap(u"deleteButton"_s);
        advance(15s);
        for (const QString& state : {u"transferProgress"_s, u"transferComplete"_s, u"validity"_s})
            shootWhenShown(state);
    }

    void tourFirmware()
    {
        // Failed before the screen opens, so that its first check already meets the junk answer.
        services.fail(sim::Endpoint::FirmwareCheck, sim::Failure::Junk);
        goTo(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
        shootWhenShown(u"checkFailed"_s);
        services.recover(sim::Endpoint::FirmwareCheck);
        services.firmware.offers = {{u"R9GPS"_s, u"10300"_s, sim::sampleGpsFirmware({1, 3})}};
        // Going to the videos leaves the firmware screen, so that the next visit opens it afresh
        // and checks again, now with an offer. Going to the screen already shown would change
        // nothing.
        goTo(ViewHandler::VIEW_VIDEOS);
        advance(1s);
        shootWhenShown(u"videoTile"_s);
        goTo(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE);
        shootWhenShown(u"startButton"_s);
        tap(u"startButton"_s);
        shootWhenShown(u"transferProgress"_s);
        shootWhenShown(u"transferComplete"_s);
        advance(3s);
    }

    void tourAppSettings()
    {
        goTo(ViewHandler::VIEW_APP_SETTINGS);
        shootWhenShown(u"termsButton"_s);
        tap(u"termsButton"_s);
        awaitScreen(ViewHandler::VIEW_COPYRIGHT);
        shot(u"terms"_s);
        goBack();
        tap(u"updateButton"_s);
        awaitScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
        shootWhenShown(u"okGroup"_s);
        // Offered only after the first check has ended without a find, so that both outcomes are
        // passed.
        services.softwareUpdate.offer = {.versionNumber = 10100, .forced = true};
        tap(u"checkBtn"_s);
        // Taken straight after the tap, without waiting, because the search is a passing state.
        shot(u"searching"_s);
        shootWhenShown(u"labelBox"_s);
    }
};

TEST_P(ServiceScreens, ShowEveryTextWhole)
{
    onPhone = std::get<bool>(GetParam());
    launch(QString::fromLatin1(std::get<const char*>(GetParam())));
    plugAndLoad(sim::makeGpsComputer());
    tourAgps();
    tourFirmware();
    tourAppSettings();
    EXPECT_EQ(errors, QStringList());
}

// Seven languages on two platforms make 14 runs, with names such as de_DE_Phone.
INSTANTIATE_TEST_SUITE_P(
    , ServiceScreens,
    testing::Combine(testing::Values("de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "nl_NL", "pl_PL"), testing::Bool()),
    [](const auto& run) {
        return std::string(std::get<0>(run.param)) + (std::get<1>(run.param) ? "_Phone" : "_Desktop");
    });

}  // namespace
}  // namespace kelvo
