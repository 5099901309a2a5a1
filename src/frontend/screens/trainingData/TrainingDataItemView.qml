import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Theme
import QtQuick

// One log of the list: a strip with its tick, its start and its marks, then its distance and time, then its name.
Rectangle {
    id: root

    required property int index
    required property TrainingData screen
    required property CustomList owner
    // From the index, because the list places a row only after it has made it.
    readonly property real topInList: index * height - (owner.contentY - owner.originY)

    objectName: "logRow"
    width: owner.width
    height: (Theme.isDesktop ? 105 : 160) * LayoutSizes.scaleFactor
    color: Colors.WHITE

    TrainingDataItemRenderer {
        id: row

        owner: root.screen
        index: root.index
        inSight: root.topInList < root.owner.height && root.topInList + root.height > 0
    }

    Connections {
        target: root.owner

        function onContentYChanged() {
            nameInput.focus = false;
        }

        function onTriggered(index: int) {
            if (index === root.index)
                row.toggle();
        }
    }

    TouchLayoutGroup {
        id: strip

        objectName: "headerStrip"
        width: parent.width
        height: (Theme.isDesktop ? 33 : 58) * LayoutSizes.scaleFactor

        Accessible.role: Accessible.CheckBox
        Accessible.name: row.date
        Accessible.checkable: true
        Accessible.checked: row.selected
        Accessible.onToggleAction: row.toggle()

        TapDetector {
            target: strip
            onTapped: {
                strip.forceActiveFocus();
                strip.focus = false;
                row.toggle();
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Colors.LIGHTGREY
        }

        KitCheck {
            id: check

            objectName: "check"
            x: LayoutSizes.doublePadding
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected
            focusPolicy: Qt.NoFocus
            // The strip takes the touches.
            containmentMask: Item {}

            Accessible.ignored: true
        }

        KitLabel {
            x: check.x + check.width + LayoutSizes.padding
            anchors.verticalCenter: parent.verticalCenter
            styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_GREY
            wrapMode: Text.NoWrap
            text: row.date
        }

        Row {
            x: parent.width - width - LayoutSizes.doublePadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: LayoutSizes.padding

            TextureImage {
                objectName: "savedIcon"
                visible: row.saved
                textureName: Textures.DOWNLOADED_ICON
                touchable: false
            }

            TextureImage {
                objectName: "sharedIcon"
                visible: row.shared
                textureName: Textures.SHARED_ICON
                touchable: false
            }
        }

        FocusFrame {
            anchors.margins: 0
            visible: root.owner.activeFocus && root.owner.selectedIndex === root.index
        }
    }

    Item {
        anchors.top: strip.bottom
        anchors.topMargin: LayoutSizes.padding / 2
        anchors.bottom: nameInput.top
        x: LayoutSizes.doublePadding
        width: nameInput.width

        Measure {
            anchors.verticalCenter: parent.verticalCenter
            value: row.distance
            unit: row.distanceUnit
        }

        Measure {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: row.time
            unit: row.timeUnit
        }
    }

    CustomStageTextTextEditor {
        id: nameInput

        readonly property controlStyle nameLook: Theme.style(Kit.Label, Theme.TEXT_STYLE_REGULAR_ITALIC_BLACK)
        readonly property characterFormat nameFormat: nameLook.formatFor(Kit.Up)

        objectName: "nameInput"
        x: LayoutSizes.doublePadding
        y: parent.height - height - LayoutSizes.padding / 2
        width: parent.width - 2 * LayoutSizes.doublePadding
        height: (Theme.isDesktop ? 28 : 44) * LayoutSizes.scaleFactor
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font: nameFormat.font
        color: nameFormat.color
        hoverEnabled: true
        placeholderText: LanguageManager.getString("NAME_INPUT_PROMPT")
        text: row.name
        onFocusOut: row.name = text

        Accessible.name: placeholderText

        // A frame in every row would drown the figures.
        background: Item {
            RowLine {
                visible: nameInput.activeFocus || nameInput.hovered
                color: nameInput.activeFocus ? Colors.BLUE : Colors.DARK_GREY
            }
        }
    }
}
