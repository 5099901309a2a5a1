#include "frontend/controls/editors/EditorItemZone.h"

#include "frontend/controls/editors/ListCollectionUtil.h"

namespace kelvo {

EditorItemZone::EditorItemZone(QObject* parent) : EditorItem(parent)
{
    const auto storeIn = [this](QString EditorItemZone::*field) {
        return [this, field](const OptionEntry& chosen) {
            store(this->*field, ListCollectionUtil::getField(chosen, dataField));
        };
    };
    connect(&_pickerList1, &PickerState::change, this, storeIn(&EditorItemZone::propertyField1));
    connect(&_pickerList2, &PickerState::change, this, storeIn(&EditorItemZone::propertyField2));
}

void EditorItemZone::showProperty()
{
    if (object) {
        _selectedData1 = object->property(propertyField1);
        _selectedData2 = object->property(propertyField2);
    }
    _pickerList1.show(dataProvider1, ListCollectionUtil::getItemIndex(dataProvider1, dataField, _selectedData1));
    _pickerList2.show(dataProvider2, ListCollectionUtil::getItemIndex(dataProvider2, dataField, _selectedData2));
}

}  // namespace kelvo
