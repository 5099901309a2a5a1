#pragma once

#include "online/oauth/LoginViewer.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

namespace kelvo {

/// Shows the accounts' logins in the app's window: `RunScope::provide<LoginViewer, WebLoginViewer>(engine, window)`.
/// The browser engine is loaded by the first login that needs it. The window must go before the QML engine; it takes
/// the views and pop-ups with it, so the viewer and the accounts may outlive both.
class WebLoginViewer : public LoginViewer
{
public:
    WebLoginViewer(QQmlEngine& engine, QQuickWindow& window) : _engine(&engine), _window(&window) {}

    bool mayHoldCookiesOf(const CustomOAuth& oauth) const override;
    std::unique_ptr<WebView> createWebView() override;
    std::unique_ptr<LoginPopUp> showPopUp(CustomOAuth& oauth) override;

private:
    /// Null, after a trace, when the file can't be loaded.
    QObject* create(const QString& fileName, const QVariantMap& properties, QObject* owner);
    QObject* profile();

    QPointer<QQmlEngine> _engine;
    QPointer<QQuickWindow> _window;
    QPointer<QObject> _profile;
};

}  // namespace kelvo
