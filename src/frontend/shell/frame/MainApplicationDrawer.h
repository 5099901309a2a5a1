#pragma once

#include "frontend/shell/frame/Navi.h"
#include "frontend/shell/navigation/ScreenNavigator.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The root of the visible app: the header bar over the screen navigator, and the side menu. It takes the menu away
/// while the device is busy or an app update is required, and handles the phone's back key.
class MainApplicationDrawer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up creates the drawer")
    Q_PROPERTY(kelvo::Navi* navi READ navi CONSTANT)
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(bool mainButtonEnabled READ mainButtonEnabled NOTIFY accessChanged)
    Q_PROPERTY(bool iconVisible READ iconVisible NOTIFY accessChanged)
    Q_PROPERTY(QString iconLabel READ iconLabel NOTIFY iconLabelChanged)
    Q_PROPERTY(bool opensOnSwipe READ opensOnSwipe NOTIFY accessChanged)

public:
    /// Marks the drawer as ready to start.
    void initMainApplicationDrawer() { _ready = true; }
    /// To be called once the drawer's view stands: shows the first screen, as soon as the drawer is ready.
    void onCreationComplete();

    ScreenNavigator& navigator() { return _navigator; }
    Navi* navi() { return &_navi; }

    bool open() const { return _open; }
    /// A locked menu stays shut.
    void setOpen(bool open);
    Q_INVOKABLE void toggleLeftMenu() { setOpen(!_open); }

    /// False while the side menu is locked.
    bool mainButtonEnabled() const { return _mainButtonEnabled; }

    bool iconVisible() const { return _iconVisible; }
    void setIconVisible(bool visible);
    /// What a screen reader calls the menu icon.
    static QString iconLabel();

    bool opensOnSwipe() const { return _opensOnSwipe && _mainButtonEnabled; }
    void setOpensOnSwipe(bool allowed);

    /// Installed on the window, for the back key.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void openChanged();
    void accessChanged();
    void iconLabelChanged();

private:
    void onSoftwareUpdateRequired(bool required);
    void applyMenuLock();

    ScreenNavigator _navigator;
    Navi _navi{this};
    Timer _startRetry;
    bool _ready = false;
    bool _open = false;
    bool _mainButtonEnabled = true;
    bool _iconVisible = true;
    bool _opensOnSwipe = true;
    bool _updateRequired = false;
    bool _backKeyConsumed = false;
};

}  // namespace kelvo
