pragma ComponentBehavior: Bound

import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// A button that shows the selected entry of `dataProvider` and opens the others for choice: in a callout on desktops,
// in a spinner that slides up from the bottom edge on phones. The list exists only while it is open.
KitButton {
    id: picker

    property var dataProvider: []
    property string labelField: "label"
    property int selectedIndex: -1
    // False leaves `selectedIndex` to whoever handles `chosen`, and so keeps a binding on it.
    property bool ownsSelection: true
    property bool calloutAbove: false
    readonly property var selectedItem: dataProvider?.[selectedIndex]
    readonly property bool isOpen: popUp !== null
    readonly property controlStyle pickerLook: Theme.style(Kit.PickerList)
    property T.Popup popUp: null
    property bool openedByKeyboard: false

    // Makes the list of the callout: a KitList with an implicit size.
    property Component listFactory: KitList {
        styleName: picker.pickerLook.listStyleName
        implicitWidth: picker.width
        implicitHeight: Math.min(contentHeight, picker.Window.height / 2)
    }

    signal aboutToOpen
    // The user has picked an entry other than the selected one.
    signal chosen(int index)

    function open() {
        if (isOpen || !dataProvider?.length)
            return;
        openedByKeyboard = visualFocus;
        aboutToOpen();
        const factory = pickerLook.popUpMode === Kit.InCallout ? calloutFactory : drawerFactory;
        popUp = factory.createObject(picker) as T.Popup;
        popUp.open();
    }

    function close() {
        popUp?.close();
    }

    function dropPopUp() {
        popUp.destroy();
        popUp = null;
        // The choice may have sent the focus on to another control.
        if (enabled && visible && !Window.activeFocusItem?.activeFocusOnTab)
            forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
    }

    function makeList(holder: Item): KitList {
        const list = listFactory.createObject(holder, {
            "labelField": labelField,
            "model": dataProvider,
            "selectedIndex": selectedIndex,
            "focus": true
        }) as KitList;
        list.triggered.connect(closeAndChoose);
        return list;
    }

    function choose(index: int) {
        if (index === selectedIndex)
            return;
        if (ownsSelection)
            selectedIndex = index;
        chosen(index);
    }

    // Closes first: whoever hears of the choice may well take the picker off the screen.
    function closeAndChoose(index: int) {
        close();
        choose(index);
    }

    styleName: pickerLook.buttonStyleName
    selected: isOpen
    text: selectedItem === undefined ? "" : String(selectedItem[labelField] ?? selectedItem)
    onClicked: open()
    onEnabledChanged: close()
    onVisibleChanged: close()

    Accessible.role: Accessible.ComboBox

    Keys.onDownPressed: open()

    Component {
        id: calloutFactory

        KitCallout {
            property KitList list

            above: picker.calloutAbove
            onClosed: picker.dropPopUp()
            onOpened: list.positionViewAtIndex(picker.selectedIndex, ListView.Center)
            Component.onCompleted: list = picker.makeList(contentItem)
        }
    }

    Component {
        id: drawerFactory

        KitPopUp {
            // The share of the drawer that has slid into view.
            property real reach: 0

            parent: picker.T.Overlay.overlay
            y: picker.Window.height - reach * height
            width: picker.Window.width
            height: Math.min(implicitContentHeight, picker.Window.height)
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
            onClosed: picker.dropPopUp()

            enter: Transition {
                NumberAnimation {
                    property: "reach"
                    to: 1
                    duration: 250
                    easing.type: Easing.OutCubic
                }
            }

            exit: Transition {
                NumberAnimation {
                    property: "reach"
                    to: 0
                    duration: 200
                    easing.type: Easing.InCubic
                }
            }

            contentItem: KitSpinnerList {
                focus: true
                requestedRowCount: picker.pickerLook.spinnerRowCount
                labelField: picker.labelField
                model: picker.dataProvider
                selectedIndex: picker.selectedIndex
                onSpun: index => picker.choose(index)
                onTriggered: index => picker.closeAndChoose(index)
            }
        }
    }
}
