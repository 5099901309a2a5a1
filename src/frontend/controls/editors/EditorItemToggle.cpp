#include "frontend/controls/editors/EditorItemToggle.h"

namespace kelvo {

void EditorItemToggle::toggle(bool checked)
{
    _value = checked;
    emit updated();
    store(propertyField, checked);
}

void EditorItemToggle::showProperty()
{
    if (object)
        _value = object->property(propertyField).toBool();
}

}  // namespace kelvo
