// Draws every style and every control of the kit. With KELVO_SHOTS=<folder> the pictures are saved there.

#include "frontend/theme/KelvoTheme.h"
#include "support/ui/QuickFixture.h"

#include <QMetaEnum>

namespace kelvo {
namespace {

using testing::IsEmpty;

// With cells at most 60 high and 8 apart, 21 rows and the padding take 21 * 60 + 20 * 8 + 16 =
// 1436, which fits the window height of 70 * 21 = 1470.
constexpr int STYLES_PER_PAGE = 21;

/// One row for each style, with a sample in each state. Any style can be drawn as a button.
const QString STYLE_TABLE = uR"(Rectangle {
    id: page
    property var styles
    anchors.fill: parent
    color: "#BFC6CF"

    Column {
        padding: 8; spacing: 8
        Repeater {
            model: page.styles
            Row {
                id: row
                required property var modelData
                readonly property controlStyle look: Theme.style(modelData.kind, modelData.name)
                spacing: 8
                KitLabel { width: 330; font.pixelSize: 12; text: row.modelData.title + "\r" + row.modelData.name }
                Repeater {
                    model: [Kit.Up, Kit.Down, Kit.UpAndSelected, Kit.Disabled, Kit.DisabledAndSelected]
                    Item {
                        id: cell
                        required property int modelData
                        width: 220
                        height: Math.min(60, Math.max(30, button.implicitHeight))
                        KitButton {
                            id: button
                            anchors.fill: parent
                            look: row.look
                            text: Theme.labelStyle(look).hasTextFormat ? "Ride" : ""
                            down: cell.modelData === Kit.Down
                            selected: [Kit.UpAndSelected, Kit.DisabledAndSelected].includes(cell.modelData)
                            enabled: ![Kit.Disabled, Kit.DisabledAndSelected].includes(cell.modelData)
                            visible: !look.hasTextFormat
                        }
                        KitText {
                            width: cell.width; look: row.look; controlState: cell.modelData
                            text: look.hasTextFormat ? "Ride" : ""
                        }
                        Row {
                            spacing: 4
                            Repeater {
                                model: ["fill", "overlay", "divider", "topArrow", "rightArrow", "bottomArrow",
                                        "leftArrow", "normalSymbol", "selectedSymbol"]
                                SkinView {
                                    required property string modelData
                                    height: Math.min(implicitHeight, cell.height)
                                    skin: row.look[modelData]; controlState: cell.modelData
                                }
                            }
                        }
                    }
                }
            }
        }
    }
})"_s;

// The controls are direct children of the Flow, for the test goes through its child items one by
// one. The padding keeps the top left corner bare, as showsSomething() takes that pixel for the
// background. The weights run from 60 kg to 79 kg, so index 10 selects 70 kg.
const QString CONTROLS = uR"(Flow {
    anchors.fill: parent
    padding: 24; spacing: 24
    readonly property var weights: Array.from({ length: 20 }, (_, i) => ({ label: (60 + i) + " kg" }))

    KitButton { text: "Close" }
    KitButton { text: "Share"; styleName: Theme.BUTTON_STYLE_BLUE }
    KitButton { text: "Share"; styleName: Theme.BUTTON_STYLE_BLUE; enabled: false }
    KitButton { text: "Toggled"; checkable: true; checked: true }
    KitButton { text: "Focused"; Component.onCompleted: forceActiveFocus(Qt.TabFocusReason) }
    KitCheck { text: "FIT"; checked: true }
    KitCheck { text: "TCX" }
    KitCheck { text: "TCX"; checked: true; enabled: false }
    KitPickerList { objectName: "picker"; width: 240; dataProvider: parent.weights; selectedIndex: 10 }
    KitTextInput { placeholderText: "Name of the ride" }
    KitTextInput { text: "2 155"; horizontalAlignment: Text.AlignRight }
    KitTextInput { text: "Wrong"; hasError: true }
    KitTextInput { text: "Fixed"; enabled: false }
    KitTextInput { placeholderText: "Search"; styleName: "kit-search-text-input" }
    KitProgressBar { value: 0.4 }
    KitTextArea { text: "Three passes, one puncture, and rain all the way down the last one. ".repeat(3) }
    KitList { width: 240; height: 234; model: parent.weights; selectedIndex: 1 }
    KitPanel { width: 240; height: 234; title: "Panel"; KitLabel { anchors.centerIn: parent; text: "Content" } }
    KitHeader { width: 240; title: "Header" }
})"_s;

// Runs each test once as desktop and once as phone. The platform is chosen in the constructor,
// before a test body builds its first control.
class Gallery : public QuickFixture, public testing::WithParamInterface<QString>
{
protected:
    Gallery()
    {
        if (GetParam() == u"phone")
            usePhone();
    }

    /// Whether anything but the colour of the top left corner shows in the area.
    static bool showsSomething(const QImage& picture, const QRect& area)
    {
        // The area is compared with a copy of itself filled with the corner's colour, so a single
        // differing pixel is enough. The corner must therefore stay background.
        QImage blank = picture.copy(area);
        blank.fill(picture.pixelColor(0, 0));
        return picture.copy(area) != blank;
    }
};

TEST_P(Gallery, EveryStyleDrawsInItsStates)
{
    QVariantList styles;
    for (const auto& [kind, name] : KelvoTheme::getInstance().registrations()) {
        const QString title = QString::fromLatin1(QMetaEnum::fromType<Kit::Kind>().valueToKey(kind));
        // The kind goes to QML as a plain int for Theme.style(), and its name only serves as the
        // row's title.
        styles.append(QVariantMap{{u"kind"_s, int{kind}}, {u"name"_s, name}, {u"title"_s, title}});
    }

    // The width holds the five states: 8 + 330 + 5 * (8 + 220) = 1478 of 1500.
    windowSize = {1500, 70 * STYLES_PER_PAGE};
    // The last page takes what is left, since mid() stops at the end of the list: 50 styles would
    // give pages of 21, 21 and 8.
    for (int first = 0; first < styles.size(); first += STYLES_PER_PAGE) {
        show(STYLE_TABLE, {{u"styles"_s, styles.mid(first, STYLES_PER_PAGE)}});
        const QImage picture = screenshot(u"gallery-%1-styles-%2"_s.arg(GetParam()).arg(1 + first / STYLES_PER_PAGE));
        // The sample for the Up state starts at 8 padding + 330 label + 8 spacing = 346 and is 220
        // wide. Leaving the label out matters, as its text would pass the check by itself.
        EXPECT_TRUE(showsSomething(picture, {346, 0, 220, picture.height()})) << first;
    }
}

TEST_P(Gallery, EveryControlDrawsWithRoomForItsText)
{
    windowSize = {860, 900};
    const QQuickItem* controls = show(CONTROLS);
    const QImage picture = screenshot(u"gallery-%1-controls"_s.arg(GetParam()));
    for (const QQuickItem* control : controls->childItems())
        EXPECT_TRUE(showsSomething(picture, boundsOf(control).toRect())) << control->metaObject()->className();

    // Opening the list has to change the picture. The clock moves on by a second before the next
    // shot to give the opening time to show.
    click(find(u"picker"_s));
    advance(1s);
    EXPECT_NE(screenshot(u"gallery-%1-picker"_s.arg(GetParam())), picture);
    EXPECT_THAT(truncatedTexts(), IsEmpty());
}

// The suite has no prefix, and the generator ends the test names in /desktop and /phone instead of
// a number. GoogleTest accepts only letters, digits and underscores there, so a new platform name
// has to keep to them.
INSTANTIATE_TEST_SUITE_P(, Gallery, testing::Values(u"desktop"_s, u"phone"_s),
                         [](const auto& platform) { return platform.param.toStdString(); });

}  // namespace
}  // namespace kelvo
