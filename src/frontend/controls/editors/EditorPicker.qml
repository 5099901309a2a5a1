import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// One picker of an editor row.
CustomPickerList {
    required property PickerState choices
    property string title

    leftPadding: LayoutSizes.padding
    rightPadding: LayoutSizes.padding
    dataProvider: choices?.records ?? []
    selectedIndex: choices?.selectedIndex ?? -1
    ownsSelection: false
    onChosen: index => choices?.choose(index)

    Accessible.name: title
    Accessible.description: text
}
