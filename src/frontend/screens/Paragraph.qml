import Kelvo.Theme
import QtQuick

// A wrapped text as wide as its column. Without a text it takes no room.
KitLabel {
    width: parent.width
    visible: text !== ""
    wrapMode: Text.Wrap
}
