import Kelvo.Theme
import QtQuick

// Draws one texture of the asset manager, or nothing for an invalid one. It takes no touches.
Image {
    property texture picture

    width: picture.width
    height: picture.height
    source: picture.source
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
}
