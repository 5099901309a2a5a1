/*
 * Runs the SozialNetworkButton row against simulated services and a fake login viewer, and reads
 * the outcome back from the QML scene. A test sets up the services and the account first and then
 * calls showRow, because the row acts on both as soon as it is made. Queued work, answers and
 * time-outs take effect in advance, so a check placed before that call sees the state that is
 * still waiting.
 */
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"
#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

class LoginRow : public QuickFixture
{
protected:
    // A change of the tick adds one sign to ticks, so the string keeps the number and the order of
    // the changes; a repeated event would show up as an extra sign.
    void showRow(bool buttonModeLogin, const QString& account = u"strava"_s)
    {
        row = show(uR"(SozialNetworkButton {
            property string ticks
            currentOAuth: SharingAccounts.%1; onCheckChanged: ticks += check ? "+" : "-"
        })"_s.arg(account),
                   {{u"buttonModeLogin"_s, buttonModeLogin}});
    }

    QQuickItem* button() const { return find(u"oauthButton"_s); }
    bool isLoading() const { return find(u"loader"_s)->isVisible(); }
    QString icon() const { return find(u"oauthIcon"_s)->property("textureName").toString(); }
    QString ticks() const { return row->property("ticks").toString(); }

    TestServices services{*this};
    FakeLoginViewer viewer{services};
    QQuickItem* row = nullptr;
};

TEST_F(LoginRow, LogsInAndOut)
{
    showRow(true);
    EXPECT_FALSE(button()->isEnabled());
    advance(0s);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Strava", u"Log in"));
    EXPECT_EQ(icon(), u"shareStravaGrey");
    EXPECT_TRUE(find(u"oauthLabel"_s)->isEnabled());

    click(button());
    advance(1s);
    EXPECT_TRUE(isLoading());
    EXPECT_FALSE(button()->isEnabled());
    const QImage before = screenshot(u"login-row-waiting"_s);
    // The two pictures, 100 ms apart, must differ: the loader has to move and not merely be
    // visible.
    advance(100ms);
    EXPECT_NE(window()->grabWindow(), before);

    viewer.popUp()->webView->press("allow");
    advance(0s);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Strava", u"Log out"));
    EXPECT_EQ(icon(), u"shareStrava");

    click(button());
    advance(0s);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Strava", u"Log in"));
    // In button mode neither the login nor the logout may count as a tick.
    EXPECT_EQ(ticks(), u"");
}

TEST_F(LoginRow, TheLoaderStopsHoweverACheckEnds)
{
    services.goOnline();
    showRow(false);
    advance(0s);
    EXPECT_EQ(services.requests(sim::Endpoint::StravaLogin).size(), 1);
    EXPECT_FALSE(isLoading()) << "a silent check that finds no login";
    EXPECT_EQ(viewer.popUp(), nullptr);

    click(button());
    advance(500ms);
    // No time passes between this call and the check, so the loader has to stop within the call
    // itself.
    StravaOAuth::getInstance().destructor();
    EXPECT_FALSE(isLoading()) << "a closed pop-up";

    services.fail(sim::Endpoint::StravaAuthorize, sim::Failure::Stall);
    showRow(false);
    EXPECT_TRUE(isLoading());
    advance(1min);
    EXPECT_FALSE(isLoading()) << "a service that never answers";
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(LoginRow, ATickFollowsTheLoginAndTheUserButNoRepeatedEvent)
{
    services.goOnline();
    auto& account = StravaOAuth::getInstance();
    logIn(*this, viewer, account);
    showRow(false);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_EQ(ticks(), u"+");

    // The click takes the tick off, and the login check after it finds the user still logged in.
    // That must not put the tick back, or ticks would read "+-+".
    click(find(u"check"_s));
    account.checkLogin(false);
    advance(0s);
    ASSERT_FALSE(account.loggedOut());
    EXPECT_EQ(ticks(), u"+-");
    EXPECT_FALSE(find(u"check"_s)->property("checked").toBool());

    pressKey(Qt::Key_Space);
    account.logout();
    advance(0s);
    EXPECT_EQ(ticks(), u"+-+-");
    EXPECT_TRUE(button()->isVisible());

    logIn(*this, viewer, account);
    EXPECT_EQ(ticks(), u"+-+-+");
    EXPECT_TRUE(find(u"check"_s)->property("checked").toBool());
}

TEST_F(LoginRow, GoingOnlineEnablesTheButtonButStartsNoCheck)
{
    showRow(false);
    EXPECT_FALSE(button()->isEnabled());
    advance(0s);
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_TRUE(viewer.views.isEmpty());
}

TEST_F(LoginRow, TheRowOfAServiceThatIsNotSetUpIsDisabled)
{
    services.goOnline();
    FacebookOAuth::getInstance().CLIENT_ID.clear();
    showRow(false, u"facebook"_s);
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_FALSE(find(u"oauthLabel"_s)->isEnabled());
}

TEST_F(LoginRow, TheMonitorRunsOnlyWhileTheRowIsOnStage)
{
    const auto monitorRuns = [this] {
        // Taking the count afresh leaves out the requests of earlier runs, which stay in the list.
        const auto before = services.requests(sim::Endpoint::WebRoot).size();
        network.setUp(false);
        network.setUp(true);
        advance(2min);
        return services.requests(sim::Endpoint::WebRoot).size() > before;
    };
    showRow(true);
    EXPECT_TRUE(monitorRuns());
    // Without a parent item the row leaves the window but still exists, so it can be put back
    // below.
    row->setParentItem(nullptr);
    EXPECT_FALSE(monitorRuns());
    row->setParentItem(window()->contentItem());
    EXPECT_TRUE(monitorRuns());
    show(u"Item {}"_s);
    EXPECT_FALSE(monitorRuns());
}

}  // namespace
}  // namespace kelvo
