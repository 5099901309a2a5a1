/*
 * Builds the entries of the side menu and works out their sizes. The constructor makes a list of
 * large items from their definitions and keeps the settings item apart from it. The sizes aren't
 * stored but computed from LayoutSizes at each call, and its change signal is passed on as
 * sizesChanged, so that they can be asked for again.
 */
#include "frontend/shell/frame/Navi.h"

#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/theme/LayoutSizes.h"
#include "frontend/theme/assets/Textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvo {

namespace {

// The order here is the order of the item list. Another entry makes all the large ones lower,
// because LARGE_MENU_ITEM_HEIGHT() divides the room by their number.
std::vector<NaviItem::Definition> largeEntries()
{
    return {
        {ViewHandler::VIEW_TRAINING_DATA, Navi::HIGHLIGHT_LOAD_TRAININGS, Textures::TRAININGS_ICON,
         u"TRAINING_DATA_MENU_TITLE"_s, u"TRAINING_DATA_MENU_DESCRIPTION"_s},
        {ViewHandler::VIEW_DELETE_TRAININGS, Navi::HIGHLIGHT_DELETE_TRAININGS, Textures::DELETE_ICON,
         u"DELETE_TRAININGS.MENU_TITLE"_s, u"DELETE_TRAININGS.MENU_DESCRIPTION"_s},
        {ViewHandler::VIEW_DEVICE_SETTINGS, Navi::HIGHLIGHT_CHANGE_DEVICE_SETTINGS, Textures::DEVICE_SETTINGS_ICON,
         u"DEVICE_SETTINGS.MENU_TITLE"_s, u"DEVICE_SETTINGS.MENU_DESCRIPTION"_s},
        {ViewHandler::VIEW_DEVICE_AGPS, Navi::HIGHLIGHT_CHANGE_DEVICE_AGPS, Textures::DEVICE_AGPS_ICON,
         u"DEVICE_AGPS.MENU_TITLE"_s, u"DEVICE_AGPS.MENU_DESCRIPTION"_s},
        {ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, Navi::HIGHLIGHT_CHANGE_DEVICE_FIRMWARE_UPDATE,
         Textures::DEVICE_FIRMWARE_UPDATE_ICON, u"DEVICE_FIRMWARE_UPDATE.MENU_TITLE"_s,
         u"DEVICE_FIRMWARE_UPDATE.MENU_DESCRIPTION"_s},
        {ViewHandler::VIEW_VIDEOS, Navi::HIGHLIGHT_VIDEOS, Textures::VIDEO_ICON, u"VIDEOS.MENU_TITLE"_s,
         u"VIDEOS.MENU_DESCRIPTION"_s},
    };
}

// Has no description text, unlike the large entries, and doesn't count in the division of the
// room.
NaviItem::Definition settingsEntry()
{
    return {ViewHandler::VIEW_APP_SETTINGS, Navi::HIGHLIGHT_APP_SETTINGS, Textures::APP_SETTINGS_ICON,
            u"APP_SETTINGS.MENU_TITLE"_s};
}

}  // namespace

Navi::Navi(QObject* parent) : QObject(parent), _settingsItem(new NaviItem(settingsEntry(), this))
{
    for (const NaviItem::Definition& entry : largeEntries())
        _largeItems.append(QVariant::fromValue(new NaviItem(entry, this)));
    connect(&LayoutSizes::getInstance(), &LayoutSizes::changed, this, &Navi::sizesChanged);
}

double Navi::MENU_ITEM_WIDTH()
{
    return 0.8 * LayoutSizes::getInstance().appWidth();
}

double Navi::MENU_ITEM_HEIGHT()
{
    return LayoutSizes::getInstance().headerHeight();
}

// A scale factor of 0.5 still gives 1, while 2 gives 2.
double Navi::MENU_ITEM_V_GAP()
{
    // A line of less than a pixel would show between some entries and not between others.
    return std::max(1.0, LayoutSizes::getInstance().scaleFactor());
}

// Shares the height between header and footer among the large items, each with one gap. For an app
// height of 810, a header of 60 and a footer of 50, the room is 700; a sixth of it is rounded down
// to 116, and a gap of 1 leaves 115. Rounding down keeps the items and their gaps within the room,
// here at 696. The constructor fills the list, so the divisor isn't zero.
double Navi::LARGE_MENU_ITEM_HEIGHT() const
{
    const LayoutSizes& sizes = LayoutSizes::getInstance();
    const double room = sizes.appHeight() - sizes.headerHeight() - sizes.footerHeight();
    return std::floor(room / static_cast<double>(_largeItems.size())) - MENU_ITEM_V_GAP();
}

}  // namespace kelvo
