/*
 * Scrolls the same 200 rows once in a container that builds all its buttons and once in a list,
 * and compares how far the content moved. CONTAINER and LIST both count their taps in a root
 * property of the same name, so one test body can serve the two. A call to usePhone has to come
 * before show, as it decides whether dragging scrolls.
 */
#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

const QString CONTAINER = uR"(CustomVScrollContainer {
    property int taps
    anchors.fill: parent
    Repeater {
        model: 200
        MenuButton { required property int index; buttonLabel: index; onTriggeredHandler: ++taps }
    }
})"_s;

const QString LIST = uR"(CustomList {
    property int taps
    anchors.fill: parent
    model: Array.from({ length: 200 }, (_, i) => ({ label: String(i) }))
    delegate: ListLabelRenderer { objectName: "row" }
    onTriggered: ++taps
})"_s;

class Scrolling : public QuickFixture
{
protected:
    // A ListView may move its origin as it creates and drops rows, so contentY alone is not the
    // distance from the top.
    double offset() { return evaluate(u"contentY - originY"_s).toDouble(); }

    /// The speed at which the content moves on after a quick drag.
    double speedOfThrow(const QString& qml, const QVariantMap& properties = {})
    {
        show(qml, properties);
        drag({240, 600}, {240, 300}, 300ms);
        const double start = offset();
        advance(48ms);
        // Pixels moved in 48 ms become pixels per second: 48 pixels give 1000.
        return (offset() - start) / 0.048;
    }
};

TEST_F(Scrolling, DesktopsScrollByWheelAndNotByDragging)
{
    for (const QString& qml : {CONTAINER, LIST}) {
        const QQuickItem* view = show(qml);
        // One notch is worth 25 pixels, so three give 75. Four back would end at -25 and stop at
        // 0, and a thousand forward stop at the end of the content.
        wheel(view, 3);
        EXPECT_EQ(offset(), 75);
        drag({240, 600}, {240, 300});
        EXPECT_EQ(offset(), 75);
        wheel(view, -4);
        EXPECT_EQ(offset(), 0);
        wheel(view, 1000);
        EXPECT_EQ(offset(), evaluate(u"contentHeight - height"_s));
    }
}

TEST_F(Scrolling, PhonesScrollByVerticalDragsWhichTapNothing)
{
    usePhone();
    for (const QString& qml : {CONTAINER, LIST}) {
        show(qml);
        drag({400, 400}, {100, 400});
        EXPECT_EQ(evaluate(u"contentX"_s), 0);
        evaluate(u"taps = 0"_s);

        drag({240, 600}, {240, 300});
        EXPECT_GT(offset(), 200);
        EXPECT_EQ(evaluate(u"taps"_s), 0);

        // The throw must have run out first, since a press on moving content stops it instead of
        // tapping a row.
        advance(5s);
        click(QPointF(240, 400));
        EXPECT_EQ(evaluate(u"taps"_s), 1);
    }
}

TEST_F(Scrolling, AnAcceleratedThrowStartsFourFifthsFaster)
{
    usePhone();
    const double plain = speedOfThrow(LIST);
    // A speed near zero would make the ratios below meaningless.
    ASSERT_GT(plain, 300);
    EXPECT_NEAR(speedOfThrow(LIST, {{u"useCustomAcceleration"_s, true}}) / plain, 1.8, 0.1);
    EXPECT_NEAR(speedOfThrow(CONTAINER) / plain, 1.8, 0.1);
}

TEST_F(Scrolling, OnlyAVirtualListLeavesOutTheRowsThatAreOutOfSight)
{
    show(LIST);
    EXPECT_LT(findAll(u"row"_s).size(), 17);
    show(LIST, {{u"useVirtualLayout"_s, false}});
    EXPECT_EQ(findAll(u"row"_s).size(), 200);
}

TEST_F(Scrolling, AListInsideAContainerGetsTheWheelFirst)
{
    // The tall item gives the container something to scroll; without it an offset of 0 would prove
    // nothing.
    show(uR"(CustomVScrollContainer {
        anchors.fill: parent
        CustomList { id: list; objectName: "list"; width: 480; height: 300; model: 50 }
        Item { width: 1; height: 2000 }
    })"_s);
    wheel(find(u"list"_s), 1);
    EXPECT_EQ(evaluate(u"list.contentY"_s), 25);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, TheKeyboardFocusIsKeptInSight)
{
    show(CONTAINER);
    click(findText(u"13"_s));
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(boundsOf(window()->activeFocusItem()).bottom(), 800);
}

TEST_F(Scrolling, ADesktopPickerShowsFourAndAHalfRowsBelowItUntilItNearsTheFooter)
{
    // The window's height less header, footer and the picker's own.
    constexpr double LIMIT = 800 - 85 - 65 - 40;
    // LIMIT is 610. At 609 the picker ends at 649, and a list of 248 placed right below would end
    // at 897, so it has to move up to stay within 800. At 610 it goes above the picker instead.
    for (const double top : {LIMIT - 1, LIMIT}) {
        QQuickItem* picker = show(uR"(CustomPickerList {
            x: 250; width: 200; height: 40
            dataProvider: Array.from({ length: 20 }, (_, i) => ({ label: i + " kg" })); selectedIndex: 10
        })"_s,
                                  {{u"y"_s, top}});
        click(picker);
        const QRectF list = boundsOf(find(u"pickerList"_s));
        EXPECT_EQ(list.size(), QSizeF(480 - 2 * 24, 248));
        EXPECT_EQ(picker->property("calloutAbove"), top == LIMIT);
        EXPECT_EQ(list.bottom() <= top, top == LIMIT);
        EXPECT_LE(list.bottom(), 800);

        click(findText(u"11 kg"_s));
        EXPECT_EQ(visibleTexts(), QStringList{u"11 kg"_s});
    }
}

}  // namespace
}  // namespace kelvo
