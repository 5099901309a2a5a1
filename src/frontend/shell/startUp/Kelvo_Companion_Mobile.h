#pragma once

#include "frontend/shell/frame/MainApplicationDrawer.h"

#include <QObject>
#include <QQuickItem>

#include <memory>
#include <optional>

namespace kelvo {

/// The root of the visible app: it installs the theme, starts the controller and puts the drawer on the stage.
class Kelvo_Companion_Mobile : public QObject
{
public:
    Kelvo_Companion_Mobile();

    /// To be called once, when the atlases are loaded.
    void startApp();

private:
    static void initApp();
    void onLocaleInitialized();

    std::optional<MainApplicationDrawer> _drawer;
    std::unique_ptr<QQuickItem> _drawerView;  // last, so that its bindings never outlive the drawer
};

}  // namespace kelvo
