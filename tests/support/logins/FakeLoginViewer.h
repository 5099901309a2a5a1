#pragma once

#include "online/oauth/LoginViewer.h"
#include "platform/Scheduler.h"
#include "sim/services/WebServer.h"

#include <QList>
#include <QMap>
#include <QPointer>

namespace kelvo {

class FakeLoginViewer;

/// A browser without an engine. It talks to the stand-in services directly, follows their redirects and keeps their
/// cookies; each step is a scheduled call without delay.
class FakeWebView final : public WebView
{
public:
    explicit FakeWebView(FakeLoginViewer& viewer) : _viewer(viewer) {}

    void loadURL(const QUrl& url) override { go({.url = url}); }
    void setVisible(bool shown) override { visible = shown; }

    /// Presses a button of a stand-in's login page: "allow" or "deny".
    void press(const QByteArray& button);

    bool visible = false;

private:
    void go(sim::WebRequest request);
    void fetch(sim::WebRequest request);

    FakeLoginViewer& _viewer;
    Timer _step;
};

/// A pop-up that only remembers its state.
class FakeLoginPopUp final : public LoginPopUp
{
public:
    void setWebView(WebView& view) override { webView = static_cast<FakeWebView*>(&view); }
    void addPleaseWait() override { pleaseWait = true; }
    void removePleaseWait() override { pleaseWait = false; }
    void close() override { open = false; }

    QPointer<FakeWebView> webView;
    bool pleaseWait = false;
    bool open = true;
};

/// Lets the accounts log in to the stand-in services without a user interface. It is the run's `LoginViewer` from its
/// construction on: `FakeLoginViewer viewer{services};`
class FakeLoginViewer final : public LoginViewer
{
public:
    explicit FakeLoginViewer(sim::WebServer& services);

    bool mayHoldCookiesOf(const CustomOAuth& /*oauth*/) const override { return true; }
    std::unique_ptr<WebView> createWebView() override;
    std::unique_ptr<LoginPopUp> showPopUp(CustomOAuth& oauth) override;

    /// The pop-up on the screen, or null.
    FakeLoginPopUp* popUp() const;

    sim::WebServer& server;
    QMap<QByteArray, QByteArray> cookies;
    /// All that were ever made; null once deleted.
    QList<QPointer<FakeWebView>> views;
    QList<QPointer<FakeLoginPopUp>> popUps;
};

class TestRun;

/// Takes an account through its shown login as a rider would. The test fails unless it is logged in afterwards.
void logIn(TestRun& run, FakeLoginViewer& viewer, CustomOAuth& account);

}  // namespace kelvo
