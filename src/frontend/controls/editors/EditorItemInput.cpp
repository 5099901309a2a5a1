#include "frontend/controls/editors/EditorItemInput.h"

#include "model/NumberText.h"

#include <QDateTime>

#include <cmath>

namespace kelvo {

namespace {

double toNumber(const QVariant& property)
{
    if (property.typeId() == QMetaType::QDateTime)
        return static_cast<double>(property.toDateTime().toMSecsSinceEpoch());
    return property.toDouble();
}

}  // namespace

void EditorItemInput::setIsEnabled(bool enabled)
{
    EditorItem::setIsEnabled(enabled);
    if (enabled)
        emit focusRequested();
    else
        showValue(_value);
}

void EditorItemInput::edit(const QString& text)
{
    if (!isEnabled())
        return;
    _edited = true;
    showTyped(text);
}

void EditorItemInput::commit()
{
    if (!isEnabled())
        return;
    if (!_edited) {
        callBack();
        return;
    }
    showValue(parse(_text));
    store(propertyField, _value);
}

QString EditorItemInput::displayText(double stored) const
{
    const double shown = convertFunction ? convertFunction(stored) : stored;
    return formatFunction ? formatFunction(shown) : fixedText(shown);
}

void EditorItemInput::setText(const QString& text)
{
    // Announced even when it is the same, for the input may hold a keystroke that has been taken back.
    _text = text;
    emit textChanged();
}

double EditorItemInput::clamped(double value) const
{
    return std::fmin(std::fmax(minimum, value), maximum);
}

double EditorItemInput::backConverted(double shown) const
{
    return backConvertFunction ? backConvertFunction(shown) : shown;
}

void EditorItemInput::showProperty()
{
    showValue(shownValue(object ? toNumber(object->property(propertyField)) : _value));
}

void EditorItemInput::showValue(double value)
{
    _value = value;
    _edited = false;
    setText(displayText(value));
}

}  // namespace kelvo
