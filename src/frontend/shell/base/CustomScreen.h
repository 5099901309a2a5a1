#pragma once

#include "frontend/shell/base/DelayedSteps.h"
#include "frontend/shell/frame/ScreenHeader.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <vector>

namespace kelvo {

/// The base of every screen: its title, its header, the flags that tell `ViewHandler` how to treat it, and its life
/// on the stage. A screen holds the rules; the QML file that the screen table names for it only shows them.
///
/// The hooks run in this order: `initialize` (once, with the properties in place), then for every showing
/// `validateProperties`, `addedToStage` and, when the screen has slid out of sight, `removedFromStage`.
class CustomScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(QString screenID MEMBER screenID CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasBackwardNavigation READ hasBackwardNavigation NOTIFY hasBackwardNavigationChanged)
    Q_PROPERTY(kelvo::ScreenHeader* header READ header CONSTANT)

public:
    /// Whether the screen is kept when it is left, to be shown again with its state.
    bool allowCaching = true;
    /// Whether the screen goes on the back stack when another one replaces it.
    bool saveAsOldScreen = true;
    /// Whether back navigation shows the screen with the properties that it had.
    bool savePropertiesForBackNavigation = false;

    QString screenID;

    /// Back navigation and the footer's back button follow this flag.
    bool hasBackwardNavigation() const { return _hasBackwardNavigation; }
    void setHasBackwardNavigation(bool allowed);

    const QString& title() const { return _title; }
    /// Also gives the header its text.
    void setTitle(const QString& title);

    ScreenHeader* header() { return &_header; }

    /// Has `validateProperties` run at the next showing.
    void invalidateData() { _dataInvalid = true; }

    /// For the navigator: the screen has become the active one.
    void activate();
    /// For the navigator: another screen has become the active one. Ends the delayed steps and the subscriptions.
    void deactivate();
    /// For the navigator: the screen is out of sight.
    void leaveStage();

signals:
    void titleChanged();
    void hasBackwardNavigationChanged();

protected:
    virtual void initialize() {}
    virtual void validateProperties() {}
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    /// For base classes that hold more that must end as soon as the screen is left.
    virtual void onLeft() {}

    /// Whether another screen has taken over, which a hook that navigates or raises an error may find on return.
    bool wasLeft() const { return _left; }

    /// Runs a step later, unless the screen has been left by then.
    void after(std::chrono::milliseconds delay, std::function<void()> step);

    /// Runs a step later, whatever has become of the screen: the step must not refer to it.
    static void afterEvenIfLeft(std::chrono::milliseconds delay, std::function<void()> step);

    /// Subscribes until the screen is left, or until the returned connection is disconnected.
    template <typename Sender, typename Signal, typename Screen, typename... Arguments>
    QMetaObject::Connection listen(Sender& sender, Signal signal, void (Screen::*slot)(Arguments...))
    {
        if (_left)
            return {};
        auto connection = connect(&sender, signal, static_cast<Screen*>(this), slot, Qt::UniqueConnection);
        if (connection)
            _subscriptions.push_back(connection);
        return connection;
    }

private:
    QString _title;
    ScreenHeader _header{this};
    DelayedSteps _steps;
    std::vector<QMetaObject::Connection> _subscriptions;
    bool _hasBackwardNavigation = false;
    bool _dataInvalid = false;
    bool _initialized = false;
    bool _onStage = false;
    bool _left = false;
};

}  // namespace kelvo
