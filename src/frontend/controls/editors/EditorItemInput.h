#pragma once

#include "frontend/controls/editors/EditorItem.h"
#include "model/converter/Converter.h"
#include "model/formatter/Formatter.h"

#include <QRegularExpression>

#include <limits>

namespace kelvo {

/// What the two rows share into which a number is typed. Leaving the input commits it.
class EditorItemInput : public kelvo::EditorItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens make their rows in C++.")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString unitString MEMBER unitString NOTIFY updated)
    Q_PROPERTY(QRegularExpression restrict READ restrict NOTIFY updated)

public:
    /// The steps of an edit that a row may trace.
    enum class InputEvent { FocusIn, FocusOut, Enter, SoftKeyboardDeactivate };
    Q_ENUM(InputEvent)

    using EditorItem::EditorItem;

    /// A disabled row is read-only and never commits. Enabling a row also gives it the focus, with its text selected.
    void setIsEnabled(bool enabled) override;

    /// The stored value last read or committed; of a date, its milliseconds since 1970.
    double value() const { return _value; }
    const QString& text() const { return _text; }
    /// The texts that the input lets the user type.
    virtual QRegularExpression restrict() const = 0;

    /// The user has changed the input's text.
    Q_INVOKABLE void edit(const QString& text);
    /// The input has lost the focus. Its text is rounded, so unless it was edited the property keeps its value.
    Q_INVOKABLE void commit();
    Q_INVOKABLE virtual void trace(kelvo::EditorItemInput::InputEvent /*event*/) const {}

    QString propertyField;
    /// From the stored unit to the shown one, and back. Without them the two are the same.
    ConvertFunction convertFunction;
    ConvertFunction backConvertFunction;
    FormatFunction formatFunction;
    QString unitString;
    /// A text row takes its bounds in the shown unit, a number row in the stored one.
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double maximum = std::numeric_limits<double>::quiet_NaN();

signals:
    void textChanged();
    void focusRequested();
    /// The row has replaced what was typed, and typing goes on at its end.
    void reformatted();

protected:
    /// The formatters group digits with it.
    static constexpr QChar THIN_SPACE{0x2009};

    /// The stored value for what the user typed, within the bounds.
    virtual double parse(const QString& text) const = 0;
    virtual double shownValue(double stored) const { return stored; }
    virtual QString displayText(double stored) const;
    virtual void showTyped(const QString& text) { setText(text); }

    void setText(const QString& text);
    /// A bound that is not set doesn't limit.
    double clamped(double value) const;
    double backConverted(double shown) const;

private:
    void showProperty() override;
    void showValue(double value);

    double _value = 0;
    QString _text;
    bool _edited = false;
};

}  // namespace kelvo
