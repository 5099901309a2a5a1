#pragma once

#include "model/dataProvider/OptionList.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace kelvo {

/// Connects option lists to the lists and pickers that show them.
struct ListCollectionUtil
{
    /// The entries as QML takes them: records with the fields "label" and "data".
    static QVariantList toRecords(const OptionList& list);

    /// The entry's field "label" or "data"; invalid for any other name.
    static QVariant getField(const OptionEntry& entry, const QString& field);

    /// The index of the entry that shows the value, or -1. The first equal entry wins, unless `nearest` is set; a text
    /// and a number are equal by the text's numeric value. Else a number gets the first of the entries nearest to it.
    static int getItemIndex(const OptionList& list, const QString& field, const QVariant& value, bool nearest = false);

    static bool isText(const QVariant& value) { return value.typeId() == QMetaType::QString; }
};

}  // namespace kelvo
