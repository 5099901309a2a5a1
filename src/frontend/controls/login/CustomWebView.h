#pragma once

#include "platform/Scheduler.h"
#include "platform/WebView.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kelvo {

/// The web view of the logins, on Qt WebEngine. Where that can't be loaded, every page fails.
class CustomWebView : public kelvo::WebView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The login viewer makes the web views.")

public:
    /// `createStageWebView` makes the engine's view for this control, or gives null.
    explicit CustomWebView(const std::function<QQuickItem*(CustomWebView&)>& createStageWebView);
    ~CustomWebView() override;
    Q_DISABLE_COPY_MOVE(CustomWebView)

    void loadURL(const QUrl& url) override;
    void setVisible(bool visible) override;

    /// Null without an engine, and once the window has gone.
    QQuickItem* getStageWebView() const { return _stageWebView; }
    /// Makes the view fill the group.
    void setViewPort(QQuickItem* group);

    Q_INVOKABLE bool mayNavigate(const QUrl& url) { return reportNavigation(url); }
    Q_INVOKABLE void pageLoaded() { reportLoaded(); }
    Q_INVOKABLE void pageFailed(int errorId) { reportError(errorId); }

private:
    QPointer<QQuickItem> _stageWebView;
    Timer _failure;
};

}  // namespace kelvo
