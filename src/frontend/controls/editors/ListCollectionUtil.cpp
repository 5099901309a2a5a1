#include "frontend/controls/editors/ListCollectionUtil.h"

#include "platform/Text.h"

#include <QVariantMap>

#include <cmath>
#include <limits>

namespace kelvo {

namespace {

const QString LABEL_FIELD = u"label"_s;
const QString DATA_FIELD = u"data"_s;

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

/// NaN, which equals nothing, for what is neither a number nor the text of one.
double numericValue(const QVariant& value)
{
    bool valid = false;
    const double number = isNumber(value) || ListCollectionUtil::isText(value) ? value.toDouble(&valid) : 0;
    return valid ? number : std::numeric_limits<double>::quiet_NaN();
}

bool looselyEqual(const QVariant& left, const QVariant& right)
{
    if (isNumber(left) || isNumber(right))
        return numericValue(left) == numericValue(right);
    return left.isValid() && left == right;
}

}  // namespace

QVariantList ListCollectionUtil::toRecords(const OptionList& list)
{
    QVariantList records;
    records.reserve(list.size());
    for (const OptionEntry& entry : list)
        records.append(QVariantMap{{LABEL_FIELD, entry.label}, {DATA_FIELD, entry.data}});
    return records;
}

QVariant ListCollectionUtil::getField(const OptionEntry& entry, const QString& field)
{
    if (field == LABEL_FIELD)
        return entry.label;
    return field == DATA_FIELD ? entry.data : QVariant();
}

int ListCollectionUtil::getItemIndex(const OptionList& list, const QString& field, const QVariant& value, bool nearest)
{
    double best = std::numeric_limits<double>::max();
    int index = -1;
    for (int i = 0; i < list.size(); ++i) {
        const QVariant candidate = getField(list[i], field);
        if (!nearest && looselyEqual(candidate, value))
            return i;
        if (!isNumber(value))
            continue;

        const double number = numericValue(candidate);
        const double distance = std::abs((std::isnan(number) ? 0 : number) - value.toDouble());
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return index;
}

}  // namespace kelvo
