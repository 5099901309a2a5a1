#include "frontend/controls/editors/PickerState.h"

#include "frontend/controls/editors/ListCollectionUtil.h"

#include <utility>

namespace kelvo {

QVariantList PickerState::records() const
{
    return ListCollectionUtil::toRecords(_entries);
}

void PickerState::show(const OptionList& entries, int selectedIndex)
{
    if (_entries != entries) {
        select(-1);
        _entries = entries;
        emit entriesChanged();
    }
    select(selectedIndex);
}

void PickerState::choose(int index)
{
    if (index == _selectedIndex || index < 0 || index >= _entries.size())
        return;
    // A copy, because the change may bring a new list.
    const OptionEntry chosen = _entries.at(index);
    select(index);
    emit change(chosen);
}

void PickerState::select(int index)
{
    if (std::exchange(_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

}  // namespace kelvo
