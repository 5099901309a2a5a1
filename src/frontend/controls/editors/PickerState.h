#pragma once

#include "model/dataProvider/OptionList.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// What one picker of an editor row shows: its entries and the selected one.
class PickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to an editor row.")
    Q_PROPERTY(QVariantList records READ records NOTIFY entriesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    using QObject::QObject;

    const OptionList& entries() const { return _entries; }
    QVariantList records() const;
    /// -1 while no entry is selected and the picker is blank.
    int selectedIndex() const { return _selectedIndex; }

    /// Never announces `change`.
    void show(const OptionList& entries, int selectedIndex);

    /// The user has picked an entry.
    Q_INVOKABLE void choose(int index);

signals:
    void entriesChanged();
    void selectedIndexChanged();
    void change(const kelvo::OptionEntry& chosen);

private:
    void select(int index);

    OptionList _entries;
    int _selectedIndex = -1;
};

}  // namespace kelvo
