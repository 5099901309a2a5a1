// The operations that only talk to web services.

#include "core/NetworkCommunicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "sweep/Operations.h"

namespace kelvo::operations {
namespace {

/// Leaves nothing behind but what it announces.
class Request : public Operation
{
public:
    using Operation::Operation;

    // The facts follow from the announcement, so `announcesSuccess()` must be false after
    // `prepare()`. Otherwise the facts before and after are equal and `Sweep::begin()` fails.
    Facts facts() const override { return announcesSuccess() ? Facts{{u"outcome"_s, u"success"_s}} : Facts{}; }
};

// The request is the app's own test of whether it is online, set off by the network coming up.
class GoOnline : public Request
{
public:
    using Request::Request;

    void prepare() override
    {
        _app.connectDevice();
        _app.visit(ViewHandler::VIEW_DEVICE_AGPS);
        // The connection is cut only once the screen is open, so that `start()` brings a real
        // change. The endpoint is made to answer again here, and a round's fault is set after
        // `prepare()`, so it isn't undone.
        _app.setOnline(false);
        _app.services.recover(sim::Endpoint::WebRoot);
    }

    void start() override { _app.network.setUp(true); }
    bool announcesSuccess() const override { return NetworkCommunicationHandler::online(); }
    bool explainsFailure() const override { return _app.shows(u"noInternetConnection"_s); }
};

// Opening the screen is what sends the request, so `prepare()` must first go to another screen.
class FirmwareCheck : public Request
{
public:
    using Request::Request;

    void prepare() override
    {
        _app.connectDevice();
        _app.visit(ViewHandler::VIEW_TRAINING_DATA);
    }

    void start() override { _app.goTo(ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE); }
    // The screen is tested first, so the item is looked for only while its own screen is active.
    bool announcesSuccess() const override { return isOpen() && _app.shows(u"upToDate"_s); }
    bool explainsFailure() const override { return _app.shows(u"checkFailed"_s); }

private:
    static bool isOpen() { return AppRun::screenID() == ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE; }
};

// The check is asked for by a button, on a screen that is reached through the app's settings.
class AppUpdateCheck : public Request
{
public:
    using Request::Request;

    void prepare() override
    {
        // A result from the last round must not count as this one's, so it is ignored until
        // `start()` has tapped.
        _started = false;
        _app.visit(ViewHandler::VIEW_APP_SETTINGS);
        _app.tap(u"updateButton"_s);
        _app.awaitScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
        _app.awaitItem(u"checkBtn"_s);
    }

    void start() override
    {
        _app.tap(u"checkBtn"_s);
        _started = true;
    }

    bool announcesSuccess() const override { return _started && _app.shows(u"okGroup"_s); }
    bool explainsFailure() const override { return _app.showsText(AppRun::text("SOFTWAREUPDATE_CHECK_FAILED")); }

private:
    bool _started = false;
};

// Its facts are the texts on the tiles rather than a bare success, so a tile that lacks something
// is noticed.
class VideoList : public Operation
{
public:
    using Operation::Operation;

    // The list is left first, so that `start()` opens it anew.
    void prepare() override { _app.visit(ViewHandler::VIEW_TRAINING_DATA); }
    void start() override { _app.goTo(ViewHandler::VIEW_VIDEOS); }

    /// A complete tile has a title and a count of views.
    bool announcesSuccess() const override { return facts().size() == 2 * _app.services.video.videos.size(); }

    /// This screen has no message: it leaves out what it didn't get.
    bool explainsFailure() const override { return AppRun::screenID() == ViewHandler::VIEW_VIDEOS; }

    Facts facts() const override
    {
        Facts facts;
        for (QQuickItem* tile : _app.findAll(u"videoTile"_s)) {
            // The text is the key, so equal texts on two tiles count once. Three videos are
            // complete only with six different texts, which means that no title or count may occur
            // twice in the samples.
            for (const QString& text : _app.visibleTexts(tile))
                facts[text] = u"shown"_s;
        }
        return facts;
    }
};

/// From the account's row on the share screen through its login page, after a logout that the fault may hit too.
template <class Account>
class Login : public Request
{
public:
    // The row is the item that holds this account's button on the share screen.
    Login(Sweep& app, QString row) : Request(app), _row(std::move(row)) {}

    void prepare() override
    {
        _started = false;
        // A failed attempt can leave its pop-up open, and this ends it before the app is led back
        // to the share screen. `destructor()` is an ordinary method of the account.
        if (_app.loginViewer->popUp())
            Account::getInstance().destructor();
        _app.connectDevice();
        _app.visit(ViewHandler::VIEW_TRAINING_DATA);
        _app.tap(u"shareBtn"_s);
        _app.awaitScreen(ViewHandler::VIEW_TRAINING_DATA_SHARE);
    }

    void start() override
    {
        // The account may still be logged in from the round before, which would pass for a
        // success. The logout belongs to `start()` and not to `prepare()`, because the trouble
        // begins between the two and has to reach this request as well.
        Account::getInstance().logout();
        // Gives the logout time to finish or fail. In both cases the login must be on offer
        // afterwards, which is why a failing logout doesn't stop the operation.
        _app.advance(1min);
        EXPECT_TRUE(offersLogin());
        // Set only after the logout, so that the old login is never taken for the new one.
        _started = true;
        _app.tap(u"oauthButton"_s, _app.find(_row));
        _app.advance(2s);
        // When the fault keeps the pop-up from opening there is nothing to press, and the sweep
        // waits for the outcome.
        if (const FakeLoginPopUp* popUp = _app.loginViewer->popUp())
            popUp->webView->press("allow");
    }

    bool announcesSuccess() const override { return _started && !Account::getInstance().loggedOut(); }
    /// An open pop-up shows the browser's own account of the failure.
    bool explainsFailure() const override { return _app.loginViewer->popUp() || offersLogin(); }

private:
    bool offersLogin() const
    {
        // The search is limited to the account's own row, so that another account's button can't
        // answer for it. A disabled button is no offer.
        const QQuickItem* button = _app.findText(AppRun::text("LOGIN_BUTTON"), _app.find(_row));
        return button && button->isEnabled();
    }

    QString _row;
    bool _started = false;
};

}  // namespace

std::unique_ptr<Operation> goOnline(Sweep& app)
{
    return std::make_unique<GoOnline>(app);
}

std::unique_ptr<Operation> checkFirmware(Sweep& app)
{
    return std::make_unique<FirmwareCheck>(app);
}

std::unique_ptr<Operation> checkAppUpdate(Sweep& app)
{
    return std::make_unique<AppUpdateCheck>(app);
}

std::unique_ptr<Operation> listVideos(Sweep& app)
{
    return std::make_unique<VideoList>(app);
}

// The type argument chooses the singleton that is logged out and in, and the text chooses the row
// to tap. Both must belong to the same service.
std::unique_ptr<Operation> logInToStrava(Sweep& app)
{
    return std::make_unique<Login<StravaOAuth>>(app, u"checkST"_s);
}

std::unique_ptr<Operation> logInToTrainingPeaks(Sweep& app)
{
    return std::make_unique<Login<TrainingPeaksOAuth>>(app, u"checkTP"_s);
}

std::unique_ptr<Operation> logInToFacebook(Sweep& app)
{
    return std::make_unique<Login<FacebookOAuth>>(app, u"checkFB"_s);
}

}  // namespace kelvo::operations
