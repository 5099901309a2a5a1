/*
 * Lays out the footer's buttons in a single place, updatePolish(). Changes of size, of the
 * children or of the centring flag merely call polish(), and Qt then runs one layout before the
 * next frame, however many changes came together.
 */
#include "frontend/shell/frame/FooterButtonGroup.h"

#include "core/helper/Capabilities_helper.h"

#include <cmath>

namespace kelvo {

FooterButtonGroup::FooterButtonGroup(QQuickItem* parent) : QQuickItem(parent)
{
    relayoutOnResize(*this);
    connect(this, &FooterButtonGroup::singleCenteredButtonChanged, this, &QQuickItem::polish);
}

bool FooterButtonGroup::hasBackKey()
{
    return Capabilities_helper::isAndroid();
}

void FooterButtonGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
        relayoutOnResize(*data.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
}

void FooterButtonGroup::updatePolish()
{
    QList<QQuickItem*> buttons = childItems();
    // The class is matched by name because Qt declares it in a private header only. A button
    // without a width takes no part until its width change asks for a new layout.
    buttons.removeIf(
        [](const QQuickItem* child) { return !child->inherits("QQuickAbstractButton") || child->width() <= 0; });

    double spare = width();
    for (const QQuickItem* button : buttons)
        spare -= button->width();
    // Three buttons of 60 in a width of 300 leave 120 spare, so the gap is 60 and they start at 0,
    // 120 and 240.
    const double gap = buttons.size() > 1 ? spare / static_cast<double>(buttons.size() - 1) : 0;

    double left = buttons.size() == 1 && _singleCenteredButton ? spare / 2 : 0;
    for (QQuickItem* button : buttons) {
        // Only the position is rounded, not the running sum, so rounding errors don't add up.
        button->setPosition({std::round(left), std::round((height() - button->height()) / 2)});
        left += button->width() + gap;
    }
}

void FooterButtonGroup::relayoutOnResize(const QQuickItem& item)
{
    connect(&item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(&item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

}  // namespace kelvo
