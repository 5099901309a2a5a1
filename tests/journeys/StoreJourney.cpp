// A store that can't be written: the rider learns it once, and the app goes on working.

#include "core/cache/ConfigCache.h"
#include "core/language/LanguageManager.h"
#include "journeys/support/RideListJourney.h"
#include "platform/PlatformFacts.h"
#include "support/Files.h"

namespace kelvo {
namespace {

using StoreJourney = RideListJourney;

TEST_F(StoreJourney, AStoreThatCantBeWrittenIsToldOnceAndTheRidesAreSavedAllTheSame)
{
    launch();
    int round = 0;
    for (const QString& language : {u"en_US"_s, u"de_DE"_s}) {
        // Rides of their own, for the marks of the last round are saved along with the language.
        std::vector<sim::RidePlan> plans = rides(2);
        for (sim::RidePlan& plan : plans)
            plan.start = plan.start.addYears(-round);
        ++round;
        const auto computer = sim::makeGpsComputer(plans);
        ConfigCache::getInstance().setValue(LanguageManager::DEFAULT_LANGUAGE_PACK, language);
        // German on a phone, for its long words and the phone's larger type.
        onPhone = language == u"de_DE";
        const ReadOnlyFolder readOnly(platformFacts().dataFolder);
        relaunch();
        awaitScreen(ViewHandler::VIEW_ERROR);
        EXPECT_EQ(errorText("errorTitle"), text("APP_ERROR.STORE_TITLE"));
        shot(language);
        goBack();
        awaitList();

        plugAndLoad(computer);
        flipTick(1);
        openDownload();
        tap(u"downloadButton"_s);
        awaitItem(u"saveComplete"_s);
        awaitList();
        EXPECT_EQ(rowStates(), u"-D x");
        advance(1min);
        EXPECT_EQ(screenID(), ViewHandler::VIEW_TRAINING_DATA) << "the rider has been told";
        usb().unplug(computer);
    }
}

}  // namespace
}  // namespace kelvo
