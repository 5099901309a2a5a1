import Kelvo.Controls
import Kelvo.Screens
import Kelvo.Theme
import QtQuick

// A video's picture, with its title and view count on a band along the bottom.
Rectangle {
    id: root

    required property YoutubeItem modelData
    readonly property color transparentBgSkin: Qt.rgba(1, 1, 1, 0.8)

    objectName: "videoTile"
    width: LayoutSizes.appWidth
    height: Math.max(band.height, width * modelData.heightPerWidth)
    color: Colors.LIGHTGREY

    PictureView {
        anchors.fill: parent
        picture: root.modelData.picture
    }

    TextureImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (band.y - height) / 2
        visible: band.y > height
        textureName: Textures.VIDEO_PLAY
        touchable: false
    }

    Rectangle {
        id: band

        anchors.bottom: parent.bottom
        width: parent.width
        height: texts.height + 2 * LayoutSizes.padding
        color: root.transparentBgSkin

        Column {
            id: texts

            anchors.centerIn: parent
            width: parent.width - 2 * LayoutSizes.doublePadding

            Paragraph {
                text: root.modelData.title
                styleName: Theme.TEXT_STYLE_MEDIUM_ITALIC_BLACK
            }

            Paragraph {
                visible: root.modelData.showStats
                text: root.modelData.viewsText
                styleName: Theme.TEXT_STYLE_REGULAR_ITALIC_BLACK
            }
        }
    }

    TapArea {
        text: root.modelData.title
        onTapped: root.modelData.open()
    }
}
