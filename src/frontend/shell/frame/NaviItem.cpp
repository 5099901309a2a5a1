/*
 * Serves one menu entry to QML from a fixed definition. Texts and highlight are not stored: a read
 * asks the language manager or `ViewHandler`, whose signals the constructor passes on so that
 * bindings read again. A tap goes the other way and asks `ViewHandler` for the destination.
 */
#include "frontend/shell/frame/NaviItem.h"

#include "core/helper/Capabilities_helper.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/frame/MainApplicationDrawer.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/theme/LayoutSizes.h"

#include <utility>

namespace kelvo {

namespace {

QString textOf(const QString& key)
{
    return key.isEmpty() ? QString() : LanguageManager::getString(key);
}

}  // namespace

NaviItem::NaviItem(Definition definition, QObject* parent) : QObject(parent), _definition(std::move(definition))
{
    const ViewHandler& views = ViewHandler::getInstance();
    connect(&views, &ViewHandler::viewChangedEvent, this, &NaviItem::highlightedChanged);
    connect(&views, &ViewHandler::viewUpdateEvent, this, &NaviItem::textsChanged);
}

QString NaviItem::titleText() const
{
    return textOf(_definition.title);
}

QString NaviItem::descriptionText() const
{
    return textOf(_definition.description);
}

bool NaviItem::highlighted() const
{
    return ViewHandler::getInstance().highlightMainMenuItem(_definition.viewHighlightTarget);
}

double NaviItem::ICON_GROUP_WIDTH()
{
    return 70 * LayoutSizes::getInstance().scaleFactor();
}

double NaviItem::ITEM_GAP()
{
    return (Capabilities_helper::isDesktop() ? 6 : 12) * LayoutSizes::getInstance().scaleFactor();
}

void NaviItem::tap() const
{
    ViewHandler& views = ViewHandler::getInstance();
    // The entries are still in reach while the menu slides shut, also when it has just been locked.
    if (destination().isEmpty() || !views.drawer()->open())
        return;
    // The menu is known to be open here, so the toggle closes it, even when the destination is
    // already shown.
    views.drawer()->toggleLeftMenu();
    if (views.activeScreenID() == destination())
        return;
    // The call below counts as a back navigation, which would bring back saved properties; with
    // the history cleared, the destination starts without any.
    views.clearHistory();
    views.showScreen(destination(), {}, {}, true);
}

}  // namespace kelvo
