#pragma once

#include "platform/WebView.h"

#include <QObject>

#include <memory>

namespace kelvo {

class CustomOAuth;

/// The modal pop-up in which one login is shown.
class LoginPopUp : public QObject
{
public:
    /// Puts the view into the content area, at its size. The account may dispose of the view before the pop-up.
    virtual void setWebView(WebView& webView) = 0;
    virtual void addPleaseWait() = 0;
    virtual void removePleaseWait() = 0;

    /// Takes the pop-up off the screen, if it is still on it.
    virtual void close() = 0;
};

/// What the accounts need of the user interface. The frontend provides it to the run:
/// `RunScope::provide<LoginViewer, …>()`.
///
/// The account owns what it is given here, and deletes it from the event loop, never inside one of its callbacks.
/// What is left at the end of the run goes with the account.
class LoginViewer
{
public:
    LoginViewer() = default;
    Q_DISABLE_COPY_MOVE(LoginViewer)
    virtual ~LoginViewer() = default;

    /// False as long as the account's login was never shown, in this run or an earlier one. Asking doesn't load the
    /// browser engine.
    virtual bool mayHoldCookiesOf(const CustomOAuth& oauth) const = 0;

    virtual std::unique_ptr<WebView> createWebView() = 0;

    /// Puts a pop-up on the screen, headed by the account's `popupTitle()`. Its close button calls
    /// `oauth.destructor()`.
    virtual std::unique_ptr<LoginPopUp> showPopUp(CustomOAuth& oauth) = 0;
};

}  // namespace kelvo
