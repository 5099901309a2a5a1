#include "fit/Mesg.h"

#include "fit/Factory.h"
#include "fit/FitRuntimeException.h"
#include "fit/MesgDefinition.h"
#include "fit/MesgNum.h"
#include "fit/ValueEncoding.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace kelvo::fit {
namespace {

/// Shortens a text that, with its terminating zero, would not fit into the largest field.
QString shortenedToFit(const QString& text)
{
    constexpr qsizetype CUT_BYTES = 252;
    if (text.toUtf8().size() < Fit::MAX_FIELD_SIZE)
        return text;

    const std::u32string characters = text.toStdU32String();
    qsizetype count = 0;
    for (qsizetype bytes = 0; bytes < CUT_BYTES; ++count)
        bytes += QString::fromUcs4(characters.data() + count, 1).toUtf8().size();
    return QString::fromUcs4(characters.data(), count - 2) + u"..."_s;
}

}  // namespace

Mesg::Mesg() : Mesg(u"unknown"_s, MesgNum::INVALID) {}

Mesg::Mesg(QString name, int num) : name(std::move(name)), num(num) {}

Mesg::Mesg(const Mesg& source)
    : name(source.name),
      num(source.num),
      systemTimeOffset(source.systemTimeOffset),
      outOfRange(source.outOfRange),
      _localNum(source._localNum)
{
    std::ranges::copy_if(source.fields, std::back_inserter(fields),
                         [](const Field& field) { return !field.values.empty(); });
}

Mesg& Mesg::operator=(const Mesg& source)
{
    *this = Mesg(source);
    return *this;
}

void Mesg::setLocalNum(int localNum)
{
    if (localNum < 0 || localNum >= Fit::MAX_LOCAL_MESGS) {
        throw FitRuntimeException(
            u"Invalid local message number %1.  Local message number must be < %2."_s.arg(localNum).arg(
                Fit::MAX_LOCAL_MESGS));
    }
    _localNum = localNum;
}

const Field* Mesg::getField(int fieldNum) const
{
    const auto found = std::ranges::find(fields, fieldNum, &Field::num);
    return found != fields.end() ? &*found : nullptr;
}

const Field* Mesg::getField(QStringView fieldName, bool check) const
{
    const auto found = std::ranges::find_if(fields, [&](const Field& field) {
        const SubField* subField = field.getSubField(fieldName);
        return field.name == fieldName || (subField != nullptr && (!check || subField->canMesgSupport(*this)));
    });
    return found != fields.end() ? &*found : nullptr;
}

void Mesg::addField(Field field)
{
    fields.push_back(std::move(field));
}

void Mesg::setField(Field field)
{
    if (Field* existing = findField(field.num))
        *existing = std::move(field);
    else
        addField(std::move(field));
}

void Mesg::setFields(const Mesg& other)
{
    if (other.num != num)
        return;
    for (const Field& field : other.fields)
        setField(field);
}

void Mesg::setFieldValue(int fieldNum, int index, const FieldValue& value, int subFieldIndex)
{
    const int subField = settledSubFieldIndex(fieldNum, subFieldIndex);
    if (subField != Field::MAIN) {
        const Field templateField = Factory::createField(num, fieldNum);
        if (ifActive(&templateField, subField) == nullptr)
            return;
    }

    Field* field = findField(fieldNum);
    if (field == nullptr)
        field = &fields.emplace_back(Factory::createField(num, fieldNum));

    if (const QString* text = value.text())
        field->setValue(index, shortenedToFit(*text), subField);
    else if (outOfRange == OutOfRange::Invalidate && value.number() != nullptr &&
             !field->canHold(*value.number(), subField))
        field->setValue(index, {}, subField);
    else
        field->setValue(index, value, subField);
}

std::int32_t Mesg::getFieldIntegerValue(int fieldNum, int index, int subFieldIndex) const
{
    const int subField = settledSubFieldIndex(fieldNum, subFieldIndex);
    const Field* field = ifActive(getField(fieldNum), subField);
    return field != nullptr ? field->getIntegerValue(index, subField) : NO_INTEGER;
}

double Mesg::getFieldDoubleValue(int fieldNum, int index, int subFieldIndex) const
{
    const int subField = settledSubFieldIndex(fieldNum, subFieldIndex);
    const Field* field = ifActive(getField(fieldNum), subField);
    return field != nullptr ? field->getFloatValue(index, subField) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<QString> Mesg::getFieldStringValue(int fieldNum, int index, int subFieldIndex) const
{
    const int subField = settledSubFieldIndex(fieldNum, subFieldIndex);
    const Field* field = ifActive(getField(fieldNum), subField);
    return field != nullptr ? field->getStringValue(index, subField) : std::nullopt;
}

int Mesg::getNumFieldValues(int fieldNum, SubFieldSelector subField) const
{
    const Field* field = ifActive(getField(fieldNum), subField);
    return field != nullptr ? field->getNumValues() : 0;
}

int Mesg::getNumFieldValues(QStringView fieldName, SubFieldSelector subField) const
{
    const Field* field = getField(fieldName);
    return field != nullptr ? getNumFieldValues(field->num, subField) : 0;
}

int Mesg::GetActiveSubFieldIndex(int fieldNum) const
{
    const QList<SubField> subFields = Factory::createField(num, fieldNum).subFields;
    const auto active =
        std::ranges::find_if(subFields, [this](const SubField& subField) { return subField.canMesgSupport(*this); });
    return active != subFields.end() ? static_cast<int>(active - subFields.begin()) : Field::MAIN;
}

QString Mesg::GetActiveSubFieldName(int fieldNum) const
{
    const int active = GetActiveSubFieldIndex(fieldNum);
    return active != Field::MAIN ? Factory::createField(num, fieldNum).getName(active) : Fit::SUBFIELD_NAME_MAIN_FIELD;
}

std::optional<DateTime> Mesg::timestampToDateTime(double timestamp) const
{
    if (timestamp == 0 || std::isnan(timestamp))
        return std::nullopt;
    DateTime time;
    time.setTimeStamp(timestamp);
    time.convertSystemTimeToUTC(systemTimeOffset);
    return time;
}

void Mesg::write(Bytes& stream, const MesgDefinition* definition) const
{
    std::optional<MesgDefinition> ownDefinition;
    const MesgDefinition& layout = definition != nullptr ? *definition : ownDefinition.emplace(*this);

    stream.push_back(static_cast<std::uint8_t>(_localNum));
    for (const FieldDefinition& declared : layout.fieldsDic()) {
        if (const Field* field = getField(declared.getNum()))
            field->write(stream, &declared);
        else
            writePadding(stream, declared.getType(), declared.getSize());
    }
}

Field* Mesg::findField(int fieldNum)
{
    const auto found = std::ranges::find(fields, fieldNum, &Field::num);
    return found != fields.end() ? &*found : nullptr;
}

int Mesg::settledSubFieldIndex(int fieldNum, int subFieldIndex) const
{
    return subFieldIndex == Fit::SUBFIELD_INDEX_ACTIVE_SUBFIELD ? GetActiveSubFieldIndex(fieldNum) : subFieldIndex;
}

const Field* Mesg::ifActive(const Field* field, SubFieldSelector subField) const
{
    const SubField* selected = field != nullptr ? field->getSubField(subField) : nullptr;
    return selected == nullptr || selected->canMesgSupport(*this) ? field : nullptr;
}

}  // namespace kelvo::fit
