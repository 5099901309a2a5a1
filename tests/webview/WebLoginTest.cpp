// Real logins: the browser engine, in the login pop-up, against the stand-in services' pages.

#include "frontend/controls/login/WebLoginViewer.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "support/services/TestServices.h"
#include "support/ui/QuickFixture.h"
#include "webview/Browser.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A window with one account's login row, and a browser profile that lives as long as it.
class LoginWindow : public QuickStage, public Browser
{
public:
    // The stage is the first base, so it exists when Browser takes it as its driver. Browser then
    // sets the engine's environment before any login can load it.
    LoginWindow(TestRun& run, const QString& account) : QuickStage(run), Browser(run, *this)
    {
        show(u"SozialNetworkButton { currentOAuth: SharingAccounts.%1 }"_s.arg(account));
        RunScope::provide<LoginViewer, WebLoginViewer>(engine(), *window());
        advance(0s);
    }

    // Opens the pop-up and follows its first second: a hint at 999 ms with the page still hidden,
    // and one millisecond later the page in place of the hint.
    void openLoginPage()
    {
        click(find(u"oauthButton"_s));
        advance(999ms);
        EXPECT_THAT(visibleTexts(), Contains(u"Please wait…"_s));
        ASSERT_TRUE(page());
        EXPECT_FALSE(page()->isVisible());

        advance(1ms);
        EXPECT_THAT(visibleTexts(), Not(Contains(u"Please wait…"_s)));
        // The page starts below the top 75 pixels and ends at 75 + 725 = 800.
        EXPECT_EQ(boundsOf(page()), QRectF(0, 75, 480, 725));
        awaitLoginPage();
    }

    void logIn(const CommonOAuth& account)
    {
        // A fatal failure in a helper only leaves that helper, so it is checked here before going
        // on.
        ASSERT_NO_FATAL_FAILURE(openLoginPage());
        allow(account);
    }
};

class WebLogin : public RunFixture
{
protected:
    TestServices services{*this};
};

TEST_F(WebLogin, ARiderLogsInIsKnownByTheCookieInTheNextRunAndLogsOut)
{
    {
        LoginWindow first(*this, u"strava"_s);
        EXPECT_FALSE(QFileInfo::exists(homePath(u"data/login"_s))) << "the engine is loaded before a login needs it";
        ASSERT_NO_FATAL_FAILURE(first.logIn(StravaOAuth::getInstance()));
        EXPECT_TRUE(services.strava.accepts(*StravaOAuth::getInstance().accessToken()));
        EXPECT_THAT(first.visibleTexts(), ElementsAre(u"Strava", u"Log out"));
        // The profile keeps the login's cookie, so the group must not be able to read it.
        EXPECT_FALSE(QFileInfo(homePath(u"data/login"_s)).permission(QFile::ReadGroup));
    }
    // The first window has to be gone by now, hence the block around it.
    restart();
    services.writeSettings();
    LoginWindow next(*this, u"strava"_s);
    auto& account = StravaOAuth::getInstance();
    // Nobody clicks here: only the cookie kept from the first run can bring the login back.
    account.checkLogin(false);
    ASSERT_TRUE(next.waitFor([&] { return !account.loggedOut(); }));

    next.click(next.find(u"oauthButton"_s));
    ASSERT_TRUE(next.waitFor([&] { return account.loggedOut(); }));
    EXPECT_EQ(services.requests(sim::Endpoint::StravaLogout).size(), 1);
}

TEST_F(WebLogin, TheSilentCheckOfALoginThatWasNeverShownEndsAtOnceWithoutAWebView)
{
    LoginWindow app(*this, u"strava"_s);
    const auto expectEndAtOnce = [&app](CommonOAuth& account) {
        // Listens before the check starts, so an end during the call itself is counted too.
        const QSignalSpy ended(&account, &CommonOAuth::destructorEvent);
        account.checkLogin(false);
        app.advance(0s);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_TRUE(account.loggedOut());
    };
    expectEndAtOnce(StravaOAuth::getInstance());
    EXPECT_FALSE(QFileInfo::exists(homePath(u"data/login"_s))) << "the engine was loaded";

    ASSERT_NO_FATAL_FAILURE(app.logIn(StravaOAuth::getInstance()));
    // The engine is loaded by now, but this account's login was never shown, so its check must
    // still end at once.
    expectEndAtOnce(FacebookOAuth::getInstance());
}

TEST_F(WebLogin, ATokenInTheFragmentOfTheRedirectIsCaught)
{
    LoginWindow app(*this, u"facebook"_s);
    ASSERT_NO_FATAL_FAILURE(app.logIn(FacebookOAuth::getInstance()));
    // Browsers do not send a fragment to the server, so the token can only have been read from the
    // address on the app's side.
    EXPECT_TRUE(services.facebook.accepts(*FacebookOAuth::getInstance().accessToken()));
}

TEST_F(WebLogin, TheCloseIconGivesTheLoginUpAndTheAppMayEndDuringOne)
{
    LoginWindow app(*this, u"strava"_s);
    ASSERT_NO_FATAL_FAILURE(app.openLoginPage());
    app.click(app.find(u"closeIcon"_s));
    EXPECT_THAT(app.visibleTexts(), ElementsAre(u"Strava", u"Log in"));

    // Left open on purpose: the window and the run are torn down in the middle of this login.
    app.openLoginPage();
}

}  // namespace
}  // namespace kelvo
