#pragma once

#include "fit/FieldComponent.h"
#include "fit/FieldValue.h"
#include "fit/Fit.h"
#include "fit/SubField.h"
#include "platform/Bytes.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace kelvo::fit {

class FieldDefinition;

/// A subfield by index or by name. One that the field doesn't have selects the field itself.
using SubFieldSelector = std::variant<int, QStringView>;

/// One field of a message: its raw values, and the type, scale and offset that give them their meaning.
class Field
{
public:
    static constexpr int MAIN = Fit::SUBFIELD_INDEX_MAIN_FIELD;

    /// The field "unknown", which stands in for one that the profile doesn't have.
    Field();
    Field(QString name, int num, int type, double scale, double offset, QString units);

    int getNum() const { return num; }
    int getNumValues() const { return static_cast<int>(values.size()); }
    bool isSignedInteger() const;

    const SubField* getSubField(SubFieldSelector subField) const;
    const QString& getName(SubFieldSelector subField = MAIN) const;
    const QString& getUnits(SubFieldSelector subField = MAIN) const;
    int getType(SubFieldSelector subField = MAIN) const;
    int getTypeBySubFieldIndex(int subFieldIndex) const { return getType(subFieldIndex); }
    int getTypeBySubFieldName(QStringView subFieldName) const { return getType(subFieldName); }

    /// The bytes that the values take in a data record.
    int getSize() const;

    /// Stores a number as (value + offset) × scale, cut toward zero. The empty text stores the type's invalid value.
    void setValue(int index, const FieldValue& value, SubFieldSelector subField = MAIN);

    /// Whether `value` survives being stored and written, instead of wrapping round to another number.
    bool canHold(double value, SubFieldSelector subField = MAIN) const;

    /// 0 unless the value is a whole number of 32 bits.
    std::int32_t getIntegerValue(int index, SubFieldSelector subField = MAIN) const;
    std::int32_t getByteValue(int index, SubFieldSelector subField = MAIN) const;
    std::int32_t getShortValue(int index, SubFieldSelector subField = MAIN) const;
    /// Not a number when there is no value; 0 for a placeholder or a text.
    double getFloatValue(int index, SubFieldSelector subField = MAIN) const;
    double getLongValue(int index, SubFieldSelector subField = MAIN) const;
    /// None when there is no value or the invalid one.
    std::optional<QString> getStringValue(int index, SubFieldSelector subField = MAIN) const;

    /// Appends the values, padded with invalid ones to the size that `definition` declares.
    void write(Bytes& stream, const FieldDefinition* definition = nullptr) const;

    int num;
    int type;
    double scale;
    double offset;
    std::vector<FieldValue> values;
    QString name;
    QString units;
    /// Both lists are shared between a template's field and its copies.
    QList<FieldComponent> components;
    QList<SubField> subFields;

private:
    struct Scaling
    {
        double scale;
        double offset;

        bool changesValues() const { return scale != 1 || offset != 0; }
        double toRaw(double value) const { return (value + offset) * scale; }
    };

    Scaling scalingOf(SubFieldSelector subField) const;
    FieldValue toRaw(const FieldValue& value, Scaling scaling) const;
    FieldValue invalidValue() const;
    FieldValue rawValue(int index) const;
    FieldValue scaledValue(int index, SubFieldSelector subField) const;
};

}  // namespace kelvo::fit
