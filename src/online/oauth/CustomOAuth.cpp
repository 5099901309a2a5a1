/*
 * Runs an account's login and logout in web views and moves both through timed steps. A login view
 * is created first and its signals feed the subclass hooks; the pop-up is opened when a page has
 * to be seen, and the authorize call then waits behind a notice. A logout uses a fresh view of its
 * own. Both share `_webView` and `_unseenPageDeadline`, so whatever starts or ends one first
 * releases what the other left behind.
 */
#include "online/oauth/CustomOAuth.h"

#include "core/language/LanguageManager.h"
#include "platform/RunScope.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"

#include <algorithm>
#include <utility>

namespace kelvo {

namespace {

constexpr std::chrono::milliseconds PLEASE_WAIT_TIME{1000};

/// Views and pop-ups are mostly dropped from inside their own callbacks, so they are deleted from the event loop.
/// `owner` takes with it what the loop no longer gets to.
template <typename T>
std::shared_ptr<T> deletedLater(std::unique_ptr<T> object, QObject* owner)
{
    // The parent is set before the unique_ptr lets go, so the object has an owner even if the
    // event loop ends before `deleteLater()` takes effect.
    object->setParent(owner);
    return {object.release(), [](T* dropped) { dropped->deleteLater(); }};
}

}  // namespace

void CustomOAuth::translate(const QString& titleKey, const QString& labelKey)
{
    setPopupTitle(LanguageManager::getString(titleKey));
    setLabel(LanguageManager::getString(labelKey));
}

bool CustomOAuth::mayLogInUnseen() const
{
    return RunScope::require<LoginViewer>().mayHoldCookiesOf(*this);
}

void CustomOAuth::initWebView()
{
    replaceWebView();
    connect(_webView.get(), &WebView::locationChange, this, &CustomOAuth::onWebViewLocationChange);
    connect(_webView.get(), &WebView::complete, this, &CustomOAuth::onWebViewComplete);
    connect(_webView.get(), &WebView::error, this, &CustomOAuth::onWebViewComplete);
}

void CustomOAuth::showWebViewer()
{
    debug(u"show web viewer"_s);
    // An open pop-up is kept, so repeated calls during one login do not stack windows.
    // `_waitForCall` sends the next `doOAuthCall()` into its waiting branch.
    if (_webView && !_oauthPopUP && showWebViewOnCheckLogin) {
        _waitForCall = true;
        _oauthPopUP = deletedLater(RunScope::require<LoginViewer>().showPopUp(*this), this);
    }
}

void CustomOAuth::doOAuthCall(const std::shared_ptr<WebView>& stageWebView)
{
    // Clearing the flag here makes the timer's repeat call, 1000 ms later, fall through to the
    // `_pleaseWaitAdded` branch, which shows the view and starts the grant. That flag stays set
    // until the viewer is released, so later calls in the same pop-up start at once.
    if (std::exchange(_waitForCall, false)) {
        _oauthPopUP->addPleaseWait();
        _pleaseWaitAdded = true;
        stageWebView->setVisible(false);
        _oauthPopUP->setWebView(*stageWebView);
        _pleaseWait = scheduler().after(PLEASE_WAIT_TIME, [this] { doOAuthCall(getStageWebView()); });
    } else if (!showWebViewOnCheckLogin) {
        _unseenPageDeadline = scheduler().after(UNSEEN_PAGE_TIMEOUT, [this] { hideWebViewer(); });
        CommonOAuth::doOAuthCall(stageWebView);
    } else if (_pleaseWaitAdded) {
        stageWebView->setVisible(true);
        _oauthPopUP->removePleaseWait();
        CommonOAuth::doOAuthCall(stageWebView);
    }
}

void CustomOAuth::onWebViewLocationChange()
{
    lastLocation = _webView->location();
    debug(u"onWebViewLocationChange"_s);
}

void CustomOAuth::leaveAt(std::initializer_list<Exit> exits)
{
    // The first match in the caller's order wins. `reached` points into `exits`, not at
    // `lastLocation`, so its page is still valid after the viewer is closed.
    const auto* reached = std::ranges::find_if(exits, [this](const Exit& exit) {
        // A page whose base is not set is a bare path, which an address may well contain.
        return !QUrl(exit.page).isRelative() &&
               (exit.match == Exit::Match::Equals ? lastLocation == exit.page : lastLocation.contains(exit.page));
    });
    if (reached == exits.end())
        return;
    hideWebViewer();
    UrlOpener::getInstance().open(QUrl(reached->page));
    setLoggedOut(true);
}

void CustomOAuth::handleOrdinaryPage()
{
    if (loggedOut() && showWebViewOnCheckLogin)
        showWebViewer();
    else
        hideWebViewer();
}

void CustomOAuth::restartAfterRefusal()
{
    hideWebViewer();
    // Must be set before `logout()`, which calls `doLogout()` before returning if the account is
    // not available.
    checkAfterLogout = true;
    logout();
}

void CustomOAuth::destructor()
{
    // During a logout the view and the deadline belong to the logout; releasing them would keep
    // `finishLogout()` from being reached.
    if (phase() != Phase::LoggingOut)
        releaseViewer();
    CommonOAuth::destructor();
}

void CustomOAuth::logout()
{
    debug(u"logout"_s);
    releaseViewer();
    enterPhase(Phase::LoggingOut);
    if (!isAvailable()) {
        doLogout();
        return;
    }
    replaceWebView();
    connect(_webView.get(), &WebView::locationChange, this, &CustomOAuth::handleLogout);
    connect(_webView.get(), &WebView::complete, this, &CustomOAuth::handleLogout);
    connect(_webView.get(), &WebView::error, this, &CustomOAuth::handleLogoutError);
    _unseenPageDeadline = scheduler().after(UNSEEN_PAGE_TIMEOUT, [this] { finishLogout(); });
    _webView->loadURL(QUrl(LOGOUT_URL));
}

bool CustomOAuth::isLogoutComplete(const QString& location) const
{
    return location == LOGOUT_COMPLETE_URL;
}

void CustomOAuth::handleLogout()
{
    // Other addresses on the way are passed over rather than treated as failures; if the final one
    // never comes, the deadline finishes the logout.
    if (!isLogoutComplete(_webView->location())) {
        debug(u"handleLogout > failed"_s);
        return;
    }
    debug(u"handleLogout > ok"_s);
    finishLogout();
}

void CustomOAuth::handleLogoutError(int errorId)
{
    debug(u"handleLogout > error: errorId = "_s + QString::number(errorId));
    finishLogout();
}

void CustomOAuth::finishLogout()
{
    // Disconnects the view and cancels the deadline first, so a later signal or timeout cannot
    // finish the same logout twice.
    releaseWebView();
    doLogout();
}

void CustomOAuth::replaceWebView()
{
    releaseWebView();
    _webView = deletedLater(RunScope::require<LoginViewer>().createWebView(), this);
}

void CustomOAuth::releaseWebView()
{
    _unseenPageDeadline.cancel();
    lastLocation.clear();
    // The view is deleted later, so it could still emit; disconnecting keeps its signals away from
    // the next login or logout.
    if (const auto view = std::exchange(_webView, nullptr))
        view->disconnect(this);
}

void CustomOAuth::releaseViewer()
{
    _waitForCall = false;
    _pleaseWaitAdded = false;
    _pleaseWait.cancel();
    if (const auto popUp = std::exchange(_oauthPopUP, nullptr))
        popUp->close();
    releaseWebView();
}

}  // namespace kelvo
