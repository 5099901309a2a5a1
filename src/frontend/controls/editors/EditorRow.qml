pragma ComponentBehavior: Bound

import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// Shows an editor row of any kind: its title at the left, and at the right the control that edits it.
Item {
    id: row

    required property EditorItem editor
    readonly property string title: editor?.title ?? ""
    // The width of an input, and of a picker unless its entry needs more.
    readonly property real controlWidth: Math.round(0.45 * (width - 2 * LayoutSizes.doublePadding))

    implicitWidth: LayoutSizes.appWidth
    implicitHeight: LayoutSizes.editorRowHeight

    RowTitle {
        width: control.x - x - LayoutSizes.padding
        text: row.title
    }

    Row {
        id: control

        x: row.width - width - LayoutSizes.doublePadding
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.editor?.isEnabled ?? false

        // Not a Loader, which refuses bound components in Qt 6.4.
        Repeater {
            model: row.editor ? 1 : 0
            delegate: {
                if (row.editor instanceof EditorItemInput)
                    return inputControl;
                if (row.editor instanceof EditorItemPickerList)
                    return pickerControl;
                return row.editor instanceof EditorItemZone ? zoneControl : toggleControl;
            }
        }
    }

    RowLine {}

    Component {
        id: inputControl

        EditorInput {
            width: row.controlWidth
            editor: row.editor as EditorItemInput
        }
    }

    Component {
        id: pickerControl

        EditorPicker {
            objectName: "picker"
            width: Math.max(row.controlWidth, Math.min(implicitWidth, Math.round(1.5 * row.controlWidth)))
            title: row.title
            choices: (row.editor as EditorItemPickerList)?.pickerList ?? null
        }
    }

    Component {
        id: zoneControl

        Row {
            EditorPicker {
                objectName: "picker1"
                width: ControlMetrics.PICKER_WIDTH
                enabled: dataProvider.length > 1
                title: row.title
                choices: (row.editor as EditorItemZone)?.pickerList1 ?? null
            }

            EditorPicker {
                objectName: "picker2"
                width: ControlMetrics.PICKER_WIDTH
                enabled: dataProvider.length > 1
                title: row.title
                choices: (row.editor as EditorItemZone)?.pickerList2 ?? null
            }
        }
    }

    Component {
        id: toggleControl

        OnOffToggleButton {
            id: toggleButton

            readonly property EditorItemToggle editor: row.editor as EditorItemToggle

            objectName: "toggleButton"
            text: row.title
            onToggleChangedFunction: checked => editor.toggle(checked)

            Binding on checked {
                value: toggleButton.editor?.value ?? false
            }
        }
    }
}
