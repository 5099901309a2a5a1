#pragma once

#include "frontend/controls/editors/EditorItem.h"
#include "frontend/controls/editors/PickerState.h"
#include "model/dataProvider/OptionList.h"
#include "platform/Text.h"

namespace kelvo {

/// The editor row of a setting that is chosen from a list. A text shows as the equal entry and a number as the nearest.
/// With neither, the picker is blank and the setting keeps its value.
class EditorItemPickerList : public kelvo::EditorItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens make their rows in C++.")
    Q_PROPERTY(kelvo::PickerState* pickerList READ pickerList CONSTANT)

public:
    explicit EditorItemPickerList(QObject* parent = nullptr);

    PickerState* pickerList() { return &_pickerList; }
    /// What `update` last read.
    const QVariant& selectedData() const { return _selectedData; }

    QString propertyField;
    OptionList dataProvider;
    QString dataField = u"data"_s;

private:
    void showProperty() override;

    PickerState _pickerList{this};
    QVariant _selectedData;
};

}  // namespace kelvo
