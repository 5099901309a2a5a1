import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Theme
import QtQuick
import QtQuick.Templates as T

// Asks for the text of a Facebook post.
KitPopUp {
    id: popUp

    required property ShareCommentPopUp rules
    readonly property real outerGap: 10 * LayoutSizes.scaleFactor
    readonly property real gap: 2 * outerGap
    readonly property controlStyle postLook: Theme.style(Kit.Label, Theme.TEXT_STYLE_REGULAR_ITALIC_BLUE)
    readonly property characterFormat postFormat: postLook.formatFor(Kit.Up)

    parent: T.Overlay.overlay
    x: outerGap
    y: outerGap
    width: LayoutSizes.realAppWidth - 2 * outerGap
    height: LayoutSizes.realAppHeight - 2 * outerGap
    visible: rules.isOpen

    contentData: KitPanel {
        objectName: "commentPopUp"
        anchors.fill: parent
        topPadding: 0
        rightPadding: 0
        bottomPadding: 0
        leftPadding: 0

        background: Rectangle {
            color: Colors.WHITE
        }

        header: Rectangle {
            implicitHeight: 90 * LayoutSizes.scaleFactor
            color: Colors.LIGHTGREY

            RowTitle {
                x: popUp.gap
                width: closeButton.x - x
                styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLACK
                horizontalAlignment: Text.AlignLeft
                text: LanguageManager.getString("SHARING_FB_MESSAGE_TITLE")
            }

            IconButton {
                id: closeButton

                objectName: "closeIcon"
                x: parent.width - width - popUp.gap
                anchors.verticalCenter: parent.verticalCenter
                image: Textures.CLOSE_ICON
                text: LanguageManager.getString("CLOSE_BUTTON")
                onTouchHandler: popUp.rules.cancel()
            }
        }

        Item {
            id: content

            anchors.fill: parent

            Column {
                x: popUp.gap
                y: popUp.gap
                width: parent.width - 2 * popUp.gap
                spacing: popUp.gap

                Paragraph {
                    styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_GREY
                    horizontalAlignment: Text.AlignLeft
                    text: popUp.rules.headline
                }

                KitTextArea {
                    objectName: "postText"
                    width: parent.width
                    height: 0.4 * content.height
                    text: popUp.rules.text
                    editor.font: popUp.postFormat.font
                    editor.color: popUp.postFormat.color
                    editor.Accessible.name: popUp.rules.headline
                    onTextChanged: popUp.rules.text = text
                }

                Item {
                    width: parent.width
                    height: Math.max(toggleLabel.height, toggle.height)

                    Paragraph {
                        id: toggleLabel

                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(0.75 * popUp.width, toggle.x - popUp.outerGap)
                        styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_GREY
                        horizontalAlignment: Text.AlignLeft
                        text: LanguageManager.getString("SHARING_FB_MESSAGE_TEMPLATE")
                    }

                    OnOffToggleButton {
                        id: toggle

                        objectName: "templateToggle"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: toggleLabel.text
                        onToggleChangedFunction: checked => popUp.rules.useTemplate = checked

                        Binding on checked {
                            value: popUp.rules.useTemplate
                        }
                    }
                }

                Paragraph {
                    styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK
                    text: popUp.rules.templateText
                }
            }

            BorderButton {
                objectName: "nextButton"
                y: parent.height - height - popUp.gap
                anchors.horizontalCenter: parent.horizontalCenter
                buttonWidth: LayoutSizes.realAppWidth / 3
                buttonHeight: LayoutSizes.buttonHeight
                label: LanguageManager.getString("SHARING_FB_MESSAGE_NEXT")
                onTriggeredHandler: popUp.rules.next()
            }
        }
    }
}
