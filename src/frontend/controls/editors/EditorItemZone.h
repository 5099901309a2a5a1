#pragma once

#include "frontend/controls/editors/EditorItem.h"
#include "frontend/controls/editors/PickerState.h"
#include "model/dataProvider/OptionList.h"
#include "platform/Text.h"

namespace kelvo {

/// The editor row of a zone: one picker for its start and one for its end. A picker without a choice is disabled.
class EditorItemZone : public kelvo::EditorItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens make their rows in C++.")
    Q_PROPERTY(kelvo::PickerState* pickerList1 READ pickerList1 CONSTANT)
    Q_PROPERTY(kelvo::PickerState* pickerList2 READ pickerList2 CONSTANT)

public:
    explicit EditorItemZone(QObject* parent = nullptr);

    PickerState* pickerList1() { return &_pickerList1; }
    PickerState* pickerList2() { return &_pickerList2; }
    /// What `update` last read.
    const QVariant& selectedData1() const { return _selectedData1; }
    const QVariant& selectedData2() const { return _selectedData2; }

    QString propertyField1;
    QString propertyField2;
    OptionList dataProvider1;
    OptionList dataProvider2;
    QString dataField = u"data"_s;

private:
    void showProperty() override;

    PickerState _pickerList1{this};
    PickerState _pickerList2{this};
    QVariant _selectedData1;
    QVariant _selectedData2;
};

}  // namespace kelvo
