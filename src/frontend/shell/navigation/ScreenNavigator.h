#pragma once

#include "frontend/shell/navigation/CustomScreenNavigatorItem.h"
#include "frontend/shell/navigation/Transition.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantAnimation>

#include <map>
#include <memory>

namespace kelvo {

/// Holds the screens by id, shows one of them and runs one transition at a time. Without a stage the screens go
/// through the same life, only unseen.
class ScreenNavigator : public QObject
{
public:
    ScreenNavigator();

    /// The item that the screens' views fill.
    void setStage(QQuickItem* stage);

    CustomScreenNavigatorItem* getScreen(const QString& id) const;
    CustomScreenNavigatorItem& addScreen(const QString& id, std::unique_ptr<CustomScreenNavigatorItem> item);
    /// Ends the screen at once, but deletes it later: it may be what asked for this.
    void removeScreen(const QString& id);
    void removeAllScreens();

    /// Makes a screen that was added the active one. Its hooks run before this returns, and may navigate on.
    void showScreen(const QString& id, const Transition& transition);

    /// Empty while no screen is active.
    QString activeScreenID() const;
    CustomScreen* activeScreen() const;
    bool isTransitionActive() const { return _outgoing != nullptr; }

private:
    void startSlide(CustomScreenNavigatorItem& outgoing, const Transition& transition);
    void endSlide();
    void placeViews();

    QPointer<QQuickItem> _stage;
    std::map<QString, CustomScreenNavigatorItem*> _items;  // children of this object
    CustomScreenNavigatorItem* _active = nullptr;
    CustomScreenNavigatorItem* _outgoing = nullptr;
    int _direction = 0;
    QVariantAnimation _slide;
    Timer _slideEnd;
};

}  // namespace kelvo
