import Kelvo.Theme
import QtQuick

// The app's one-line input. It selects its text when it gets the focus, and gives the focus up on Enter and when the
// soft keyboard closes, so that `focusOut` is the one place in which to take the text.
KitTextInput {
    id: input

    signal focusIn
    signal focusOut
    signal enter
    signal softKeyboardDeactivate

    function submit() {
        enter();
        focus = false;
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            selectAll();
            focusIn();
        } else {
            focusOut();
        }
    }

    // Not `accepted`, which a validator can hold back.
    Keys.onReturnPressed: submit()
    Keys.onEnterPressed: submit()

    Connections {
        target: InputMethod
        enabled: input.activeFocus

        function onVisibleChanged() {
            if (InputMethod.visible)
                return;
            input.softKeyboardDeactivate();
            input.focus = false;
        }
    }
}
