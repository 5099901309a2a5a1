/*
 * Drives the web logins of three services against simulated servers, a fake web view and a
 * simulated clock. checkLogin(true) opens a pop-up and, after a wait of one second, the service's
 * page; checkLogin(false) tries the same unseen, with a stored token or the session the service
 * still holds. The outcome arrives as signals, which Events records as short words so that their
 * order can be compared. Tests advance time with runFor or runUntil and use settle to let pending
 * work finish.
 */
#include "OnlineRun.h"
#include "core/ServiceSettings.h"
#include "core/language/Locales.h"
#include "platform/CredentialStore.h"

namespace kelvo {
namespace {

using sim::Endpoint;
using sim::Failure;
using testing::ElementsAre;
using testing::IsEmpty;

/// The events of one account in their order.
struct Events
{
    // The lambdas capture this, so the recorder must stay where it was built. As listener is
    // declared after seen, it is destroyed first and cuts the connections before the record goes
    // away.
    explicit Events(const CommonOAuth& account)
    {
        QObject::connect(&account, &CommonOAuth::loggedInEvent, &listener, [this] { seen.emplace_back("in"); });
        QObject::connect(&account, &CommonOAuth::loggedOutEvent, &listener, [this] { seen.emplace_back("out"); });
        QObject::connect(&account, &CommonOAuth::destructorEvent, &listener, [this] { seen.emplace_back("closed"); });
        QObject::connect(&account, &CommonOAuth::loggedOutComplete, &listener, [this] { seen.emplace_back("done"); });
    }

    std::vector<std::string> take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    QObject listener;
};

class Accounts : public testing::Test, public OnlineRun
{
protected:
    /// Starts a shown login and waits for the service's first page.
    FakeWebView& openLogin(CustomOAuth& account)
    {
        account.checkLogin(true);
        runFor(1s);
        return *viewer.views.last();
    }

    void visit(const QString& address)
    {
        viewer.views.last()->loadURL(QUrl(address));
        settle();
    }

    // The list keeps its entries when views are deleted; their QPointers just turn null. An empty
    // list passes as well.
    bool noViewIsLeft() const { return std::ranges::all_of(viewer.views, &QPointer<FakeWebView>::isNull); }
};

// One row of the table that runs the same tests against each service. The account is given as a
// function, so it is fetched when a test asks for it and not while the table is filled at program
// start.
struct Service
{
    const char* name;
    CustomOAuth& (*account)();
    sim::OAuthService& (*standIn)(sim::StandInServices&);
    Endpoint authorize;
    Endpoint logout;
    ServiceSetting clientId;
};

const Service SERVICES[] = {
    {"Strava", []() -> CustomOAuth& { return StravaOAuth::getInstance(); },
     [](sim::StandInServices& all) -> sim::OAuthService& { return all.strava; }, Endpoint::StravaAuthorize,
     Endpoint::StravaLogout, ServiceSetting::StravaClientId},
    {"Facebook", []() -> CustomOAuth& { return FacebookOAuth::getInstance(); },
     [](sim::StandInServices& all) -> sim::OAuthService& { return all.facebook; }, Endpoint::FacebookAuthorize,
     Endpoint::FacebookLogout, ServiceSetting::FacebookClientId},
    {"TrainingPeaks", []() -> CustomOAuth& { return TrainingPeaksOAuth::getInstance(); },
     [](sim::StandInServices& all) -> sim::OAuthService& { return all.trainingPeaks; },
     Endpoint::TrainingPeaksAuthorize, Endpoint::TrainingPeaksLogout, ServiceSetting::TrainingPeaksClientId},
};

class EveryAccount : public Accounts, public testing::WithParamInterface<Service>
{
protected:
    // The base classes are built before these members, so services is ready here. The recorder
    // needs the account and therefore comes after it.
    CustomOAuth& account = GetParam().account();
    sim::OAuthService& service = GetParam().standIn(services);
    Events events{account};
};

INSTANTIATE_TEST_SUITE_P(, EveryAccount, testing::ValuesIn(SERVICES), [](const auto& test) { return test.param.name; });

TEST_P(EveryAccount, LogsInAfterThePleaseWaitPhaseAndOutAgain)
{
    account.checkLogin(true);
    // One millisecond short of the wait phase: the pop-up is up, but its view is hidden and
    // nothing has been requested.
    runFor(999ms);
    ASSERT_TRUE(viewer.popUp());
    EXPECT_TRUE(viewer.popUp()->pleaseWait);
    EXPECT_FALSE(viewer.popUp()->webView->visible);
    EXPECT_THAT(services.requests(), IsEmpty());

    runFor(1ms);
    EXPECT_FALSE(viewer.popUp()->pleaseWait);
    EXPECT_TRUE(viewer.popUp()->webView->visible);

    viewer.popUp()->webView->press("allow");
    settle();
    EXPECT_THAT(events.take(), ElementsAre("in", "closed"));
    EXPECT_FALSE(viewer.popUp());
    EXPECT_TRUE(service.accepts(CredentialStore::getInstance().value(account.className + u"token"_s).value()));
    // The token lasts 3600 seconds. The match is exact because no simulated time passes between
    // the login and this check.
    EXPECT_EQ(account.getAccessTokenExpiresIn_timestamp(), clock.now().addSecs(3600).toMSecsSinceEpoch());
    EXPECT_THAT(services.requests(Endpoint::WebRoot) + services.requests(Endpoint::BrandPage), IsEmpty());

    account.logout();
    settle();
    EXPECT_THAT(events.take(), ElementsAre("out", "done"));
    EXPECT_FALSE(account.accessToken() || account.refreshToken());
    EXPECT_EQ(account.getAccessTokenExpiresIn_timestamp(), 0);

    // Had the service kept its session, this would log in again.
    account.checkLogin(false);
    settle();
    EXPECT_THAT(events.take(), ElementsAre("closed"));
    // The single pop-up belongs to the first login, as a silent check opens none.
    EXPECT_EQ(viewer.popUps.size(), 1);
    EXPECT_TRUE(noViewIsLeft());
    EXPECT_THAT(console, testing::Contains(testing::Truly(
                             [&](const QString& line) { return line.contains(u"CLASS: "_s + account.className); })));
}

TEST_P(EveryAccount, IgnoresARedirectWithoutItsStateAndLetsTheUserTryAgain)
{
    openLogin(account);
    // The state of a closed login is kept to show that a redirect still carrying it is ignored by
    // the next login.
    const QString firstState = account.STATE;
    account.destructor();
    FakeWebView& view = openLogin(account);
    events.take();

    // Code and token are offered together, to suit a service that reads the query as well as one
    // that reads the fragment. The four visits lack the state, carry the old one, go to a
    // different path and use a different scheme.
    const QString loot = u"?code=forged#access_token=forged"_s;
    visit(account.REDIRECT_URI + loot);
    visit(account.REDIRECT_URI + loot + u"&state="_s + firstState);
    visit(account.REDIRECT_URI + u"/elsewhere"_s + loot + u"&state="_s + account.STATE);
    visit(QString(account.REDIRECT_URI).replace(u"http:"_s, u"https:"_s) + loot + u"&state="_s + account.STATE);
    EXPECT_THAT(events.take(), IsEmpty());
    EXPECT_FALSE(account.accessToken());
    EXPECT_THAT(services.requests(Endpoint::StravaToken) + services.requests(Endpoint::TrainingPeaksToken), IsEmpty());

    // Loading the last authorize address again brings the login page back with the state that the
    // account still expects.
    visit(services.requests(GetParam().authorize).last().url.toString(QUrl::FullyEncoded));
    view.press("allow");
    settle();
    EXPECT_THAT(events.take(), ElementsAre("in", "closed"));
}

TEST_P(EveryAccount, ClosingThePopUpAbandonsTheLogin)
{
    account.checkLogin(true);
    runFor(500ms);
    // destructor() is an ordinary method: it ends the login in progress while the account object
    // lives on. Called in the wait phase, it must also drop the pending page load, which would
    // otherwise show up within the next minute.
    account.destructor();
    runFor(1min);
    EXPECT_THAT(services.requests(), IsEmpty());

    // The permission is given, but nothing has run since to handle it. Closing must win, hence two
    // closed events and no in.
    openLogin(account).press("allow");
    account.destructor();
    runFor(1min);
    EXPECT_THAT(events.take(), ElementsAre("closed", "closed"));
    EXPECT_FALSE(account.accessToken());
    EXPECT_TRUE(noViewIsLeft());
}

TEST_P(EveryAccount, ASilentCheckLeavesAShownLoginAloneButGivesWayToOne)
{
    services.fail(GetParam().authorize, Failure::Stall);
    account.checkLogin(false);
    // Ten seconds stay short of the 15 after which a stalled silent check gives up. The shown
    // login takes over here, and the old limit, which falls within the minute below, must not
    // close its pop-up.
    runFor(10s);
    services.recover(GetParam().authorize);

    FakeWebView& view = openLogin(account);
    account.checkLogin(false);
    runFor(1min);
    ASSERT_TRUE(viewer.popUp());
    EXPECT_THAT(events.take(), IsEmpty());

    view.press("allow");
    settle();
    EXPECT_THAT(events.take(), ElementsAre("in", "closed"));
}

TEST_P(EveryAccount, ASilentCheckAlwaysEndsWithAnEvent)
{
    for (const Failure failure : {Failure::Refusal, Failure::ErrorStatus, Failure::Junk, Failure::Stall}) {
        services.fail(GetParam().authorize, failure);
        account.checkLogin(false);
        // A stall is noticed after 15 seconds, while the other failures come up as soon as the
        // work already due has run.
        runFor(failure == Failure::Stall ? 15s : 0s);
        EXPECT_THAT(events.take(), testing::Contains("closed")) << static_cast<int>(failure);
    }
    EXPECT_TRUE(account.loggedOut());
    EXPECT_THAT(viewer.popUps, IsEmpty());
    EXPECT_TRUE(noViewIsLeft());
}

TEST_P(EveryAccount, ALogoutCompletesLocallyWhenItsPageFailsOrLeadsNowhere)
{
    for (const Failure failure : {Failure::Refusal, Failure::Junk, Failure::Stall}) {
        logIn(account);
        settle();
        events.take();
        services.fail(GetParam().logout, failure);
        const auto start = clock.elapsed();
        account.logout();
        // A silent check during the logout must not log in again with the session the service
        // still holds; it adds no event of its own.
        account.checkLogin(false);

        EXPECT_TRUE(runUntil([&] { return account.loggedOut(); }));
        // A refusal ends the logout at once. A junk page leads nowhere and a stalled one never
        // arrives, so both are given up after 15 seconds.
        EXPECT_EQ(clock.elapsed() - start, failure == Failure::Refusal ? 0s : 15s);
        EXPECT_THAT(events.take(), ElementsAre("out", "done"));
        EXPECT_FALSE(account.accessToken());
    }
}

TEST_P(EveryAccount, ItsViewOutlivesTheCallbackThatClosesIt)
{
    // The account closes the view from within the view's own callback. Deleting it there would
    // destroy the object under the running call, so it has to live until pending work is handled.
    const QPointer view = &openLogin(account);
    EXPECT_TRUE(view->reportNavigation(QUrl(account.REGISTER_URL)));
    EXPECT_TRUE(view);
    EXPECT_THAT(events.take(), ElementsAre("closed", "out"));
    settle();
    EXPECT_FALSE(view);
}

TEST_F(Accounts, AnAccountWithoutItsSettingsLoadsNothing)
{
    for (const Service& service : SERVICES) {
        ServiceSettings::set(service.clientId, {});
        Events events(service.account());
        service.account().checkLogin(true);
        service.account().logout();
        runFor(1min);
        // checkLogin reports the first out, logout the second one and the done, so a caller gets
        // an answer although no view is opened.
        EXPECT_THAT(events.take(), ElementsAre("out", "out", "done")) << service.name;
    }
    EXPECT_THAT(viewer.views, IsEmpty());
}

TEST_F(Accounts, PagesBesideTheLoginOpenInTheSystemBrowser)
{
    struct Case
    {
        CustomOAuth& account;
        QString page;
        QString suffix;
        bool leaves;
    };
    platformFacts().operatingSystem = OperatingSystem::Android;
    auto& strava = StravaOAuth::getInstance();
    auto& facebook = FacebookOAuth::getInstance();
    auto& trainingPeaks = TrainingPeaksOAuth::getInstance();
    const QString query = u"?from=login"_s;
    // The suffix follows the page in the visited address and can decide the outcome: Strava's
    // recover page leaves the login when bare, but stays inside with a query.
    const Case cases[] = {
        {strava, u"/strava/register"_s, query, true},
        {strava, u"/strava/"_s, {}, true},
        {strava, u"/strava/account/recover"_s, {}, true},
        {strava, u"/strava/account/recover"_s, query, false},
        {strava, u"/strava/x"_s, u"?from=google&reason=access_denied"_s, false},
        {facebook, u"/facebook/m/r.php"_s, query, true},
        {facebook, u"/facebook/www/r.php"_s, {}, false},
        {facebook, u"/facebook/www/"_s, {}, true},
        {facebook, u"/facebook/m/login/identify"_s, query, true},
        {facebook, u"/facebook/m/help/"_s, {}, true},
        {trainingPeaks, u"/trainingpeaks/home/signup"_s, {}, true},
        {trainingPeaks, u"/trainingpeaks/home/signup"_s, query, false},
        {trainingPeaks, u"/trainingpeaks/home/forgotpassword"_s, {}, true},
    };
    for (const auto& [account, page, suffix, leaves] : cases) {
        SCOPED_TRACE(qPrintable(page + suffix));
        browser.opened.clear();
        openLogin(account);
        // Recording starts once the login is open, so the count covers the visit alone: two events
        // if the page leaves, none if it stays. The browser receives the page without its suffix.
        Events events(account);
        visit(services.address(page) + suffix);

        EXPECT_EQ(browser.opened, leaves ? QList{QUrl(services.address(page))} : QList<QUrl>());
        EXPECT_EQ(events.take().size(), leaves ? 2U : 0U);
        account.destructor();
    }
}

TEST_F(Accounts, ARefusalLogsOutOfTheServiceAndStartsAfresh)
{
    services.fail(Endpoint::WebRoot, Failure::Refusal);
    for (const Service& service : {SERVICES[0], SERVICES[2]}) {
        Events events(service.account());
        openLogin(service.account()).press("deny");
        settle();
        EXPECT_THAT(events.take(), ElementsAre("closed", "out", "done"));
        EXPECT_EQ(services.requests(service.logout).size(), 1);

        // The login starts over without another call: after a new wait phase a fresh pop-up offers
        // the page again.
        runFor(1s);
        ASSERT_TRUE(viewer.popUp());
        viewer.popUp()->webView->press("allow");
        settle();
        EXPECT_FALSE(service.account().loggedOut());
        services.recover(Endpoint::WebRoot);
    }
}

TEST_F(Accounts, AFailedCodeExchangeStoresNothing)
{
    auto& account = StravaOAuth::getInstance();
    logIn(account);
    const auto token = account.accessToken();
    Events events(account);

    for (const Failure failure : {Failure::ErrorStatus, Failure::Junk, Failure::Truncated, Failure::Stall}) {
        services.fail(Endpoint::StravaToken, failure);
        // The session left by logIn lets a silent check reach the code exchange unaided. When that
        // fails the account counts as logged out, yet the former token must not be replaced or
        // erased.
        account.checkLogin(false);
        runFor(failure == Failure::Stall ? 15s : 0s);
        EXPECT_THAT(events.take(), ElementsAre("closed"));
        EXPECT_TRUE(account.loggedOut());
        EXPECT_EQ(account.accessToken(), token);
    }
}

TEST_F(Accounts, OnlyStravaAsksItsServiceDespiteAValidToken)
{
    for (const Service& service : SERVICES) {
        logIn(service.account());
        Events events(service.account());
        service.account().checkLogin(false);
        settle();
        EXPECT_THAT(events.take(), testing::Contains("in"));
        // One request comes from logIn. A second one shows that Strava asks again, where the
        // others go by their stored token.
        EXPECT_EQ(services.requests(service.authorize).size(), service.authorize == Endpoint::StravaAuthorize ? 2 : 1);
    }
}

TEST_F(Accounts, StravasDashboardClosesThePopUpAndFinishesTheLoginUnseen)
{
    auto& account = StravaOAuth::getInstance();
    logIn(account);
    // Without its cookies the service shows the login page. Putting them back later imitates a
    // user who has signed in there, so the silent login after the first closed can succeed.
    const auto session = std::exchange(viewer.cookies, {});
    openLogin(account);
    Events events(account);

    viewer.cookies = session;
    visit(account.DASHBOARD_URL);
    EXPECT_THAT(events.take(), ElementsAre("closed", "in", "closed"));
    EXPECT_FALSE(viewer.popUp());
    runFor(15s);
    EXPECT_TRUE(noViewIsLeft());
}

TEST_F(Accounts, TrainingPeaksRefreshesAnExpiredToken)
{
    auto& account = TrainingPeaksOAuth::getInstance();
    logIn(account);
    EXPECT_FALSE(services.requests(Endpoint::TrainingPeaksToken).last().headers.contains("authorization"));
    // Exactly at its expiry the token still counts as valid, so no refresh is sent. The 1 ms in
    // the loop steps just past it, and the hour at the loop's end leads to the expiry of the next
    // token.
    runFor(1h);
    account.checkLogin(false);
    settle();
    EXPECT_EQ(services.requests(Endpoint::TrainingPeaksToken).size(), 1);

    Events events(account);
    for (const bool rotates : {false, true, true}) {
        services.trainingPeaks.rotatesRefreshTokens = rotates;
        const QString oldToken = account.accessToken().value();
        const auto oldRefreshToken = account.refreshToken();
        runFor(1ms);
        account.checkLogin(false);
        // The shown check arrives while the refresh is running and has to join it. That leaves one
        // in per pass and, with the first code exchange, 1 + 3 = 4 token requests.
        account.checkLogin(true);
        runFor(1h);

        EXPECT_THAT(events.take(), ElementsAre("in"));
        EXPECT_EQ(services.requests(Endpoint::TrainingPeaksToken).last().headers["authorization"],
                  "Bearer " + oldToken.toUtf8());
        EXPECT_NE(account.accessToken(), oldToken);
        EXPECT_TRUE(services.trainingPeaks.accepts(account.accessToken().value()));
        EXPECT_EQ(account.refreshToken() != oldRefreshToken, rotates);
    }
    EXPECT_EQ(services.requests(Endpoint::TrainingPeaksToken).size(), 4);
}

TEST_F(Accounts, AFailedRefreshLeadsToTheWebLogin)
{
    auto& account = TrainingPeaksOAuth::getInstance();
    logIn(account);
    services.trainingPeaks.endSessions();
    services.answerWith(Endpoint::TrainingPeaksToken,
                        sim::WebAnswer::json({{u"error"_s, u"unknown: "_s + account.refreshToken().value()}}, 400));
    runFor(2h);
    Events events(account);

    // The rejected refresh drops the access token and reports out; the same call then goes on to
    // the web login.
    openLogin(account);
    EXPECT_THAT(events.take(), ElementsAre("out"));
    EXPECT_FALSE(account.accessToken());
    EXPECT_TRUE(viewer.popUp());
}

TEST_F(Accounts, ALogoutOvertakesARefresh)
{
    auto& account = TrainingPeaksOAuth::getInstance();
    logIn(account);
    runFor(2h);
    account.checkLogin(false);
    // The answer to the refresh is still on its way and must not bring a token back after the
    // logout.
    account.logout();
    runFor(1min);
    EXPECT_TRUE(account.loggedOut());
    EXPECT_FALSE(account.accessToken());
}

TEST_F(Accounts, FacebookReplacesAnExpiredTokenByAWebLogin)
{
    auto& account = FacebookOAuth::getInstance();
    logIn(account);
    const auto expired = account.accessToken();
    account.setRefreshToken(u"left over"_s);
    runFor(2h);

    account.checkLogin(false);
    // Checked before settle, because the expired token has to be gone when checkLogin returns, not
    // when its replacement arrives.
    EXPECT_FALSE(account.accessToken());
    settle();
    EXPECT_FALSE(account.loggedOut());
    EXPECT_NE(account.accessToken(), expired);
    EXPECT_FALSE(account.refreshToken());
    EXPECT_EQ(services.requests(Endpoint::FacebookAuthorize).last().query()[u"display"_s], u"popup"_s);
}

TEST_F(Accounts, ACheckWaitsForTheTokensOfTheLastRun)
{
    struct SlowKeyring : CredentialStore
    {
        void load(const QStringList& keys, QObject* /*context*/, const std::function<void()>& done) override
        {
            answer = scheduler().after(3s, [this, keys, done] {
                // The token is put back before done is called, since the waiting checks look for
                // it at that moment.
                restore(keys.first(), u"stored"_s);
                done();
            });
        }
        Timer answer;
    };
    RunScope::provide<CredentialStore, SlowKeyring>();
    auto& account = FacebookOAuth::getInstance();
    // Without an expiry in the future the stored token would count as expired, and a web login
    // would open a view.
    account.setAccessTokenExpiresIn_timestamp(static_cast<double>(clock.now().addDays(1).toMSecsSinceEpoch()));
    Events events(account);

    account.checkLogin(false);
    account.checkLogin(true);
    runFor(3s);
    EXPECT_THAT(events.take(), ElementsAre("in"));
    EXPECT_THAT(viewer.views, IsEmpty());
}

TEST_F(Accounts, TheTitleFollowsTheLanguage)
{
    Recorder changes(StravaOAuth::getInstance(), &CommonOAuth::popupTitleChanged);
    Locales::switchTo(u"de_DE"_s);
    settle();
    EXPECT_EQ(StravaOAuth::getInstance().popupTitle(), u"Anmelden"_s);
    // The label is a name and stays the same, while the title is translated.
    EXPECT_EQ(StravaOAuth::getInstance().label(), u"Strava"_s);
    EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace kelvo
