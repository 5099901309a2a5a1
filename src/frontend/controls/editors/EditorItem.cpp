/*
 * Carries a user's change to the object first and to the callback second, so that the callback
 * finds it written.
 */
#include "frontend/controls/editors/EditorItem.h"

#include <utility>

namespace kelvo {

void EditorItem::update()
{
    showProperty();
    emit updated();
}

void EditorItem::setIsEnabled(bool enabled)
{
    if (std::exchange(_isEnabled, enabled) != enabled)
        emit isEnabledChanged();
}

void EditorItem::store(const QString& field, const QVariant& value)
{
    // A row without an object still calls back.
    if (object)
        object->setProperty(field, value);
    callBack();
}

void EditorItem::callBack()
{
    // A copy, because the callback may replace itself.
    if (const auto callback = changeCallback)
        callback(*this);
}

}  // namespace kelvo
