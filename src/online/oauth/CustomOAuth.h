#pragma once

#include "online/oauth/CommonOAuth.h"
#include "online/oauth/LoginViewer.h"

#include <initializer_list>
#include <memory>

namespace kelvo {

/// An account whose login runs in a web view, shown in the login pop-up, and whose logout loads the service's logout
/// page in a web view that is never shown. Both come from the run's `LoginViewer`.
class CustomOAuth : public CommonOAuth
{
    Q_OBJECT

public:
    void destructor() override;
    void logout() override;

protected:
    /// A page that belongs in the system browser, and how the login's address is compared with it.
    struct Exit
    {
        enum class Match { Equals, Contains };
        QString page;
        Match match;
    };

    using CommonOAuth::CommonOAuth;

    void showWebViewer() override;
    void doOAuthCall(const std::shared_ptr<WebView>& stageWebView) override;
    std::shared_ptr<WebView> getStageWebView() const override { return _webView; }
    bool mayLogInUnseen() const override;
    void initWebView() override;

    virtual void onWebViewLocationChange();
    /// A page has loaded, or has failed to.
    virtual void onWebViewComplete() = 0;
    virtual bool isLogoutComplete(const QString& location) const;

    /// Takes the title and the label from the current language.
    void translate(const QString& titleKey, const QString& labelKey);

    /// Hands the first of the pages that the login has reached to the system browser, and gives the login up.
    void leaveAt(std::initializer_list<Exit> exits);

    /// Keeps a shown login open until it succeeds, and ends a silent one.
    void handleOrdinaryPage();

    /// Logs out of the service's web pages, so that the user can try again as somebody else.
    void restartAfterRefusal();

private:
    void handleLogout();
    void handleLogoutError(int errorId);
    void finishLogout();
    void replaceWebView();
    void releaseWebView();
    void releaseViewer();

    std::shared_ptr<WebView> _webView;
    std::shared_ptr<LoginPopUp> _oauthPopUP;
    bool _waitForCall = false;
    bool _pleaseWaitAdded = false;
    Timer _pleaseWait;
    Timer _unseenPageDeadline;
};

}  // namespace kelvo
