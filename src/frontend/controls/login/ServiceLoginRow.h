#pragma once

#include "online/oauth/CommonOAuth.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

class NetworkCommunicationHandler;

/// The rules of `SozialNetworkButton`, the row that shows one sharing service and starts its login or logout. While it
/// is in a window, it follows the account and keeps the reachability monitor running.
class ServiceLoginRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// One of `SharingAccounts`. Like the mode, it is set before the row is shown.
    Q_PROPERTY(QObject* currentOAuth MEMBER _currentOAuth NOTIFY setUpChanged)
    /// False is the mode of the share screen: a logged-in row shows a check box, and any other checks its login at
    /// once.
    Q_PROPERTY(bool buttonModeLogin MEMBER _buttonModeLogin NOTIFY setUpChanged)
    /// Whether the check box is ticked. Only that of a logged-in row can be.
    Q_PROPERTY(bool check READ check WRITE setCheck NOTIFY checkChanged)

    Q_PROPERTY(QString serviceName MEMBER _serviceName NOTIFY refreshed)
    Q_PROPERTY(QString iconName MEMBER _iconName NOTIFY refreshed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY refreshed)
    Q_PROPERTY(bool reachable READ isReachable NOTIFY refreshed)
    Q_PROPERTY(bool buttonEnabled MEMBER _buttonEnabled NOTIFY refreshed)
    Q_PROPERTY(bool checkVisible READ isCheckVisible NOTIFY refreshed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY refreshed)

public:
    using QQuickItem::QQuickItem;
    ~ServiceLoginRow() override;
    Q_DISABLE_COPY_MOVE(ServiceLoginRow)

    bool check() const { return _check; }
    void setCheck(bool check);

    QString buttonText() const;
    /// Whether the service is set up and the internet can be reached.
    bool isReachable() const;
    bool isCheckVisible() const { return !_buttonModeLogin && _loggedIn; }

    /// The user has tapped the button.
    Q_INVOKABLE void logInOrOut();

signals:
    void setUpChanged();
    void checkChanged();
    void refreshed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    CommonOAuth* account() const { return qobject_cast<CommonOAuth*>(_currentOAuth); }
    void comeOnStage();
    void leaveStage();
    void refresh();
    void onNetworkChange();
    void startLoginCheck(bool showWebView);

    QObject* _currentOAuth = nullptr;
    bool _buttonModeLogin = true;
    bool _check = false;
    QString _serviceName;
    QString _iconName;
    bool _loggedIn = false;
    bool _buttonEnabled = false;
    bool _loading = false;
    /// Set while the row is on stage.
    QPointer<NetworkCommunicationHandler> _monitor;
};

}  // namespace kelvo
