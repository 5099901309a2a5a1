// The whole app with the real browser engine: from three logins to the services' shelves.

#include "journeys/support/RideListJourney.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "webview/Browser.h"

namespace kelvo {
namespace {

// Runs the ride list journey against real login pages: the constructor switches the fake logins
// off, and each account is then logged in through the button in its own row, with the browser
// member granting access.
class WebSharing : public RideListJourney
{
protected:
    WebSharing() { fakeLogins = false; }

    // The row and the account must belong to the same service. The ASSERT macros only leave this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void logInAt(const QString& rowName, const CommonOAuth& account)
    {
        QQuickItem* button = find(u"oauthButton"_s, find(rowName));
        // The button stays disabled until the silent login check is over, so clicking earlier
        // would open no login page.
        ASSERT_TRUE(webView.waitFor([button] { return button->isEnabled(); })) << "the silent check never ends";
        click(button);
        clock.advance(1s);
        ASSERT_NO_FATAL_FAILURE(webView.awaitLoginPage());
        webView.allow(account);
    }

    // As a member of the derived class it is destroyed before the base fixture it was given.
    Browser webView{*this, *this};
};

TEST_F(WebSharing, ARiderLogsInAndSharesToAllThreeServicesOfWhichOneRefuses)
{
    launch();
    plugAndLoad(sim::makeGpsComputer(rides(2)));
    flipTick(1);
    openSharing();
    ASSERT_NO_FATAL_FAILURE(logInAt(u"checkTP"_s, TrainingPeaksOAuth::getInstance()));
    ASSERT_NO_FATAL_FAILURE(logInAt(u"checkST"_s, StravaOAuth::getInstance()));
    ASSERT_NO_FATAL_FAILURE(logInAt(u"checkFB"_s, FacebookOAuth::getInstance()));
    shot(u"logged-in"_s);

    // Set after the logins and before sharing, so that only the Strava upload is refused.
    services.fail(sim::Endpoint::StravaUpload, sim::Failure::Refusal);
    tap(u"shareButton"_s);
    awaitItem(u"commentPopUp"_s);
    tap(u"nextButton"_s);
    awaitError();
    EXPECT_EQ(errorText("errorDescription1"), u"18.05.2024 - 15:07\nStrava: "_s + text("SHARING_STATUS_GENERAL_ERROR"));
    EXPECT_EQ(services.trainingPeaks.uploads.size(), 1);
    // Counts requests, not stored uploads: the refused one still counts, and a retry would make it
    // 2.
    EXPECT_EQ(services.requests(sim::Endpoint::StravaUpload).size(), 1);
    EXPECT_EQ(services.facebook.posts.size(), 1);
    goBack();
    EXPECT_EQ(rowStates(), u"xS -");
}

}  // namespace
}  // namespace kelvo
