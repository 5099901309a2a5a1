#include "support/logins/FakeLoginViewer.h"

#include "online/oauth/CustomOAuth.h"
#include "platform/Urls.h"
#include "support/RunFixture.h"

#include <QByteArrayList>

namespace kelvo {
namespace {

constexpr int CONNECTION_REFUSED = -102;

}  // namespace

void FakeWebView::press(const QByteArray& button)
{
    go({.isPost = true,
        .url = QUrl(location()),
        .headers = {{"content-type", "application/x-www-form-urlencoded"}},
        .body = "decision=" + button});
}

void FakeWebView::go(sim::WebRequest request)
{
    // Even without a delay, scheduling lets the caller return before the view reports anything,
    // and makes each redirect a step of its own instead of a nested call.
    _step = scheduler().after(0ms, [this, request = std::move(request)] { fetch(request); });
}

void FakeWebView::fetch(sim::WebRequest request)
{
    // The navigation is reported before the origin is checked, so a redirect to another origin is
    // still announced, though it is never fetched.
    if (!reportNavigation(request.url) || !isSameOrigin(request.url, QUrl(_viewer.server.address()))) {
        // An engine reports a stopped navigation as a failed load too.
        reportError(CONNECTION_REFUSED);
        return;
    }
    request.headers.insert("cookie", _viewer.cookies.values().join("; "));
    const auto answer = _viewer.server.exchange(request);
    // Without an answer the load stays open: neither success nor an error is reported.
    if (!answer)
        return;

    // Attributes are cut off: "sid=7; Path=/" is kept under "sid" as "sid=7", ready to be joined
    // into the request header. A later cookie of the same name replaces it.
    if (const QByteArray cookie = answer->headers.value("Set-Cookie").split(';').first(); !cookie.isEmpty())
        _viewer.cookies.insert(cookie.split('=').first(), cookie);
    if (answer->status == sim::WebServer::REFUSAL_STATUS)
        reportError(CONNECTION_REFUSED);
    else if (answer->headers.contains("Location"))
        loadURL(request.url.resolved(QUrl::fromEncoded(answer->headers.value("Location"))));
    else
        reportLoaded();
}

FakeLoginViewer::FakeLoginViewer(sim::WebServer& services) : server(services)
{
    RunScope::lend<LoginViewer>(*this);
}

std::unique_ptr<WebView> FakeLoginViewer::createWebView()
{
    auto view = std::make_unique<FakeWebView>(*this);
    views.append(view.get());
    return view;
}

std::unique_ptr<LoginPopUp> FakeLoginViewer::showPopUp(CustomOAuth& /*oauth*/)
{
    auto made = std::make_unique<FakeLoginPopUp>();
    popUps.append(made.get());
    return made;
}

FakeLoginPopUp* FakeLoginViewer::popUp() const
{
    FakeLoginPopUp* newest = popUps.isEmpty() ? nullptr : popUps.last().data();
    // Only the newest pop-up counts. Once it is closed the result is null, even if an older one is
    // still open.
    return newest && newest->open ? newest : nullptr;
}

void logIn(TestRun& run, FakeLoginViewer& viewer, CustomOAuth& account)
{
    account.checkLogin(true);
    // The login page has to be loaded before the press, which posts to the view's current
    // location.
    run.runFor(1s);
    if (const FakeLoginPopUp* popUp = viewer.popUp())
        popUp->webView->press("allow");
    EXPECT_TRUE(run.runUntil([&] { return !account.loggedOut(); }, 0s)) << qPrintable(account.className);
}

}  // namespace kelvo
