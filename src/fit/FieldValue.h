#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace kelvo::fit {

/// One value of a field: a number, a text, none, or the placeholder that fills a gap in an array.
class FieldValue
{
public:
    /// None, which is written as the invalid value of the field's type.
    FieldValue() = default;
    FieldValue(double number) : _value(number) {}
    FieldValue(QString text) : _value(std::move(text)) {}

    static FieldValue placeholder()
    {
        FieldValue value;
        value._value = Placeholder{};
        return value;
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(_value); }
    /// Null unless the value is a number.
    const double* number() const { return std::get_if<double>(&_value); }
    /// Null unless the value is a text.
    const QString* text() const { return std::get_if<QString>(&_value); }

    /// A number in its shortest decimal form, a text as it is, anything else as the empty text.
    QString toText() const;
    /// A number as it is, a text as the number that it spells, anything else as not a number.
    double toNumber() const;

    bool operator==(const FieldValue&) const = default;

private:
    struct Placeholder
    {
        bool operator==(const Placeholder&) const = default;
    };

    std::variant<std::monostate, Placeholder, double, QString> _value;
};

}  // namespace kelvo::fit
