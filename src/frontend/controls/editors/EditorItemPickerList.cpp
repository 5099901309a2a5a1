#include "frontend/controls/editors/EditorItemPickerList.h"

#include "frontend/controls/editors/ListCollectionUtil.h"

namespace kelvo {

EditorItemPickerList::EditorItemPickerList(QObject* parent) : EditorItem(parent)
{
    connect(&_pickerList, &PickerState::change, this, [this](const OptionEntry& chosen) {
        store(propertyField, ListCollectionUtil::getField(chosen, dataField));
    });
}

void EditorItemPickerList::showProperty()
{
    if (object)
        _selectedData = object->property(propertyField);
    const bool nearest = !ListCollectionUtil::isText(_selectedData);
    _pickerList.show(dataProvider, ListCollectionUtil::getItemIndex(dataProvider, dataField, _selectedData, nearest));
}

}  // namespace kelvo
