#pragma once

#include "frontend/controls/editors/EditorItem.h"

namespace kelvo {

/// The editor row of a setting that is on or off.
class EditorItemToggle : public kelvo::EditorItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens make their rows in C++.")
    Q_PROPERTY(bool value READ value NOTIFY updated)

public:
    using EditorItem::EditorItem;

    bool value() const { return _value; }

    /// The user has flipped the switch.
    Q_INVOKABLE void toggle(bool checked);

    QString propertyField;

private:
    void showProperty() override;

    bool _value = false;
};

}  // namespace kelvo
