#include "fit/Field.h"

#include "core/utils/Numbers.h"
#include "fit/FieldDefinition.h"
#include "fit/FitRuntimeException.h"
#include "fit/ValueEncoding.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kelvo::fit {
namespace {

/// Ten decimal places hide the error of dividing by a scale that has no exact binary form.
double withoutDivisionError(double value)
{
    constexpr double PRECISION = 1e10;
    return std::round(value * PRECISION) / PRECISION;
}

}  // namespace

Field::Field() : Field(u"unknown"_s, Fit::FIELD_NUM_INVALID, Fit::BASE_TYPE_ENUM, 1, 0, {}) {}

Field::Field(QString name, int num, int type, double scale, double offset, QString units)
    : num(num), type(type), scale(scale), offset(offset), name(std::move(name)), units(std::move(units))
{
}

bool Field::isSignedInteger() const
{
    const IntegerType* integer = findIntegerType(type);
    return integer != nullptr && integer->lowest < 0;
}

const SubField* Field::getSubField(SubFieldSelector subField) const
{
    if (const int* index = std::get_if<int>(&subField))
        return *index >= 0 && *index < subFields.size() ? &subFields[*index] : nullptr;
    const auto found = std::ranges::find(subFields, std::get<QStringView>(subField), &SubField::name);
    return found != subFields.end() ? &*found : nullptr;
}

const QString& Field::getName(SubFieldSelector subField) const
{
    const SubField* selected = getSubField(subField);
    return selected != nullptr ? selected->name() : name;
}

const QString& Field::getUnits(SubFieldSelector subField) const
{
    const SubField* selected = getSubField(subField);
    return selected != nullptr ? selected->units() : units;
}

int Field::getType(SubFieldSelector subField) const
{
    const SubField* selected = getSubField(subField);
    return selected != nullptr ? selected->type() : type;
}

int Field::getSize() const
{
    if (type != Fit::BASE_TYPE_STRING)
        return getNumValues() * widthOf(type);

    qsizetype size = 0;
    for (const FieldValue& value : values) {
        const QString text = value.toText();
        if (!text.isValidUtf16()) {
            throw FitRuntimeException(u"Error while encoding field: %1 with value %2"_s.arg(name, text),
                                      u"The text holds half of a surrogate pair."_s);
        }
        size += text.toUtf8().size() + 1;
    }
    return static_cast<int>(size);
}

void Field::setValue(int index, const FieldValue& value, SubFieldSelector subField)
{
    if (index < 0)
        throw FitRuntimeException(u"Invalid value index %1 of field %2."_s.arg(index).arg(name));
    const auto position = static_cast<std::size_t>(index);
    if (position >= values.size())
        values.resize(position + 1, FieldValue::placeholder());
    values[position] = toRaw(value, scalingOf(subField));
}

bool Field::canHold(double value, SubFieldSelector subField) const
{
    const IntegerType* integer = findIntegerType(type);
    if (integer == nullptr)
        return true;
    // A scaled value is cut when it is stored; any other is rounded when it is written.
    const Scaling scaling = scalingOf(subField);
    if (!scaling.changesValues())
        return value >= integer->lowest - 0.5 && value < integer->highest + 0.5;
    const double raw = scaling.toRaw(value);
    return raw > integer->lowest - 1 && raw < integer->highest + 1;
}

std::int32_t Field::getIntegerValue(int index, SubFieldSelector subField) const
{
    const double value = getFloatValue(index, subField);
    const auto integer = toInteger<std::int32_t>(value);
    return integer == value ? integer : 0;
}

std::int32_t Field::getByteValue(int index, SubFieldSelector subField) const
{
    return getIntegerValue(index, subField);
}

std::int32_t Field::getShortValue(int index, SubFieldSelector subField) const
{
    return getIntegerValue(index, subField);
}

double Field::getFloatValue(int index, SubFieldSelector subField) const
{
    const FieldValue value = scaledValue(index, subField);
    if (value.isNone())
        return std::numeric_limits<double>::quiet_NaN();
    return value.number() != nullptr ? *value.number() : 0;
}

double Field::getLongValue(int index, SubFieldSelector subField) const
{
    return getFloatValue(index, subField);
}

std::optional<QString> Field::getStringValue(int index, SubFieldSelector subField) const
{
    const FieldValue raw = rawValue(index);
    if (raw.isNone() || raw == invalidValue())
        return std::nullopt;
    return scaledValue(index, subField).toText();
}

void Field::write(Bytes& stream, const FieldDefinition* definition) const
{
    const std::size_t start = stream.size();
    for (const FieldValue& value : values)
        writeValue(stream, type, value);
    if (definition != nullptr)
        writePadding(stream, type, definition->getSize() - static_cast<int>(stream.size() - start));
}

Field::Scaling Field::scalingOf(SubFieldSelector subField) const
{
    const SubField* selected = subFields.isEmpty() ? nullptr : getSubField(subField);
    return selected != nullptr ? Scaling{selected->scale(), selected->offset()} : Scaling{scale, offset};
}

FieldValue Field::toRaw(const FieldValue& value, Scaling scaling) const
{
    const bool isString = type == Fit::BASE_TYPE_STRING;
    if (value.isNone() && isString)
        return u"null"_s;
    if (value.text() != nullptr && value.text()->isEmpty())
        return invalidValue();
    if (value.number() == nullptr || !scaling.changesValues())
        return value;

    const double raw = scaling.toRaw(*value.number());
    if (isString)
        return FieldValue(raw).toText();
    return findIntegerType(type) != nullptr ? wrapToInteger<std::int32_t>(raw) : raw;
}

FieldValue Field::invalidValue() const
{
    if (const IntegerType* integer = findIntegerType(type))
        return integer->invalid;
    // No number stands for the invalid bit pattern of a real type, but none is written as it.
    return type == Fit::BASE_TYPE_STRING ? FieldValue(Fit::STRING_INVALID) : FieldValue();
}

FieldValue Field::rawValue(int index) const
{
    return index >= 0 && index < getNumValues() ? values[static_cast<std::size_t>(index)] : FieldValue();
}

FieldValue Field::scaledValue(int index, SubFieldSelector subField) const
{
    FieldValue raw = rawValue(index);
    const Scaling scaling = scalingOf(subField);
    if (raw.number() == nullptr || raw == invalidValue() || !scaling.changesValues())
        return raw;
    return withoutDivisionError(*raw.number() / scaling.scale - scaling.offset);
}

}  // namespace kelvo::fit
