#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace kelvo {

/// An embedded browser as the logins need it. It starts hidden and loads pages whether it is shown or not. All views
/// of a run share their cookies.
///
/// An implementation passes on what its engine does in the main frame through the three `report` functions.
class WebView : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void loadURL(const QUrl& url) = 0;

    /// Only a view that a pop-up hosts can be seen, whatever is set here.
    virtual void setVisible(bool visible) = 0;

    /// The address of the page that is shown or being loaded, percent-encoded.
    const QString& location() const { return _location; }

    /// Call before every navigation, redirects included. When the answer is false, the navigation must be stopped.
    [[nodiscard]] bool reportNavigation(const QUrl& url);
    void reportLoaded();
    /// Not for a load that merely gave way to the next one.
    void reportError(int errorId);

signals:
    /// A listener sets `intercepted` to keep the view from going to `url`.
    void navigationRequested(const QUrl& url, bool& intercepted);
    void locationChange();
    void complete();
    /// Carries no text, because an engine's texts may quote an address that holds a token.
    void error(int errorId);

private:
    QString _location;
    bool _loading = false;
};

}  // namespace kelvo
