import Kelvo.Theme
import QtQuick

// The text renderer of every control. What it shows is never read as markup.
Item {
    id: root

    required property controlStyle look
    property int controlState: enabled ? Kit.Up : Kit.Disabled
    property string text
    readonly property characterFormat format: look.formatFor(controlState)

    property alias color: line.color
    property alias font: line.font
    property alias fontSizeMode: line.fontSizeMode
    property alias elide: line.elide
    property alias wrapMode: line.wrapMode
    property alias maximumLineCount: line.maximumLineCount
    property alias horizontalAlignment: line.horizontalAlignment
    property alias verticalAlignment: line.verticalAlignment
    readonly property alias truncated: line.truncated

    implicitWidth: Math.ceil(line.implicitWidth)
    implicitHeight: line.implicitHeight
    baselineOffset: line.baselineOffset

    Text {
        id: line

        anchors.fill: parent
        text: root.text.replace(/\r\n?/g, "\n")
        textFormat: Text.PlainText
        // Bound one by one, so that whoever overrides one of them keeps the others.
        font.family: root.format.font.family
        font.pixelSize: root.format.font.pixelSize
        font.bold: root.format.font.bold
        font.italic: root.format.font.italic
        font.hintingPreference: root.format.font.hintingPreference
        color: root.format.color
        minimumPixelSize: Math.ceil(0.6 * font.pixelSize)
        horizontalAlignment: root.look.horizontalAlign
        wrapMode: root.look.wordWrap ? Text.Wrap : Text.NoWrap
        // Eliding wrapped text would make its height depend on itself.
        elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    }
}
