import Kelvo.Controls
import Kelvo.Theme
import QtQuick

// The input of a text row or a number row, with the unit behind the number.
CustomStageTextTextEditor {
    id: input

    required property EditorItemInput editor
    readonly property real editorPaddingRight: unitLabel.text === "" ? 0 : unitLabel.width
                                                                       + ControlMetrics.SMALL_CONTROL_GUTTER_SIZE

    objectName: "input"
    rightPadding: LayoutSizes.padding + editorPaddingRight
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    readOnly: !enabled
    text: editor?.text ?? ""
    onTextEdited: editor?.edit(text)
    onFocusIn: editor?.trace(EditorItemInput.FocusIn)
    onEnter: editor?.trace(EditorItemInput.Enter)
    onSoftKeyboardDeactivate: editor?.trace(EditorItemInput.SoftKeyboardDeactivate)
    onFocusOut: {
        editor?.trace(EditorItemInput.FocusOut);
        editor?.commit();
    }

    Accessible.name: editor?.title ?? ""
    Accessible.description: unitLabel.text

    validator: RegularExpressionValidator {
        regularExpression: input.editor?.restrict ?? /.*/
    }

    KitLabel {
        id: unitLabel

        x: input.width - width - LayoutSizes.padding
        // A text field keeps `baselineOffset` up to date with its padding and alignment.
        y: input.baselineOffset - baselineOffset
        styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_GREY
        text: input.editor?.unitString ?? ""
    }

    Connections {
        target: input.editor

        function onFocusRequested() {
            input.forceActiveFocus();
            input.selectAll();
        }

        function onReformatted() {
            input.cursorPosition = input.length;
        }
    }
}
