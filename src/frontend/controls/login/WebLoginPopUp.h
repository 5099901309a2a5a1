#pragma once

#include "online/oauth/LoginViewer.h"

#include <QPointer>

namespace kelvo {

/// An account's handle on its open `OAuthPopUp`, whose close icon ends the account's login.
class WebLoginPopUp : public LoginPopUp
{
    Q_OBJECT

public:
    /// Opens the pop-up and deletes it in the end, unless its window has done so before.
    WebLoginPopUp(QObject* popUp, CustomOAuth& oauth);
    ~WebLoginPopUp() override;
    Q_DISABLE_COPY_MOVE(WebLoginPopUp)

    void setWebView(WebView& webView) override;
    void addPleaseWait() override { set("pleaseWait", true); }
    void removePleaseWait() override { set("pleaseWait", false); }
    void close() override { set("visible", false); }

private slots:
    void closeButton_triggeredHandler();

private:
    void set(const char* property, bool value);

    QPointer<QObject> _popUp;
    CustomOAuth& _oauth;
};

}  // namespace kelvo
