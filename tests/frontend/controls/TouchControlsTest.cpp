/*
 * Sends mouse, touch, keyboard and accessibility input to single controls and checks which of it
 * counts as a tap. showControl puts the control over a MouseArea, so a press either reaches the
 * control or is counted in pressesBehind. Handlers written into the QML add to taps, which starts
 * at zero with each new scene. Sizes and tap limits depend on the screen's scale, so usePhone
 * comes before show.
 */
#include "frontend/controls/TouchHandler.h"
#include "frontend/controls/TouchLayoutGroup.h"
#include "support/ui/QuickFixture.h"

#include <QAccessible>
#include <QTest>

namespace kelvo {
namespace {

class TouchControls : public QuickFixture
{
protected:
    /// Shows the control as `control`, over an area that counts the presses that get through.
    QQuickItem* showControl(const QString& type, const QString& members)
    {
        // Both texts are filled in by one call of arg, so a percent sign within the members is not
        // taken for a placeholder. The position 100, 100 is what later checks of pixels and bounds
        // count from.
        show(uR"(MouseArea {
            property int taps; property int pressesBehind
            anchors.fill: parent; onPressed: ++pressesBehind
            %1 { id: control; objectName: "control"; x: 100; y: 100; %2 }
        })"_s.arg(type, members));
        return find(u"control"_s);
    }

    int taps() { return evaluate(u"taps"_s).toInt(); }
    QString state() { return evaluate(u"control.currentState"_s).toString(); }

    void touch(const QPointF& from, const QPointF& to)
    {
        // One device serves all the tests of the process, as a touch screen is registered with Qt
        // when it is created.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        // The temporary sequence sends its event when it is destroyed at the end of the statement,
        // so press, move and release arrive as three events.
        QTest::touchEvent(window(), screen).press(0, from.toPoint());
        QTest::touchEvent(window(), screen).move(0, to.toPoint());
        QTest::touchEvent(window(), screen).release(0, to.toPoint());
        settle();
    }
};

TEST_F(TouchControls, TheTapTestAllowsTenScaledPixelsOnEachAxis)
{
    // At a scale of 1.55 ten pixels become 15.5, so a move of 15 is a tap and one of 16 is not.
    // The first case moves 15 on both axes, about 21 in a straight line, and still passes because
    // the axes are judged separately. The fourth is 14.6 apart and yet no tap, so the limit is not
    // applied to the bare difference.
    usePhone(264 * 1.55);
    show(u"Item {}"_s);
    struct Case
    {
        QPointF from, to;
        bool isTap;
    };
    for (const auto& [from, to, isTap] : std::initializer_list<Case>{{{50, 50}, {65, 35}, true},
                                                                     {{50, 50}, {66, 50}, false},
                                                                     {{50, 50}, {50, 34}, false},
                                                                     {{50.9, 50}, {65.5, 50}, false},
                                                                     {{-4, -4}, {3, -9}, true}}) {
        // The last call passes just the end point. isTouch has to remember the start from the
        // calls before it, so the three must stay in this order.
        EXPECT_FALSE(TouchHandler::isTouch({Touch::Phase::Began, from}));
        EXPECT_FALSE(TouchHandler::isTouch({Touch::Phase::Moved, from}));
        EXPECT_EQ(TouchHandler::isTouch({Touch::Phase::Ended, to}), isTap) << to.x() << ", " << to.y();
    }
}

TEST_F(TouchControls, ButtonsAnswerTapsAndTheSpaceBarButNoDrag)
{
    const std::pair<QString, QString> buttons[] = {
        {u"IconButton"_s, u"image: Textures.BACK_ICON; text: 'Back'; onTouchHandler: ++taps"_s},
        {u"MenuButton"_s, u"width: 300; buttonLabel: 'Back'; onTriggeredHandler: ++taps"_s}};
    for (const auto& [type, members] : buttons) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* button = showControl(type, members);
        const QPointF centre = centreOf(button);

        // Eleven pixels on one axis are too many, by mouse and by touch alike.
        drag(centre, centre + QPointF(11, 0));
        touch(centre, centre + QPointF(0, 11));
        EXPECT_EQ(taps(), 0);

        // Ten on both axes are still a tap. With the space bar that makes three, one for each way
        // of input.
        drag(centre, centre + QPointF(10, -10));
        touch(centre, centre + QPointF(-10, 10));
        pressKey(Qt::Key_Space);
        EXPECT_EQ(taps(), 3);

        // A screen reader presses a button through this interface and must reach the same handler.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(taps(), 4);

        button->setEnabled(false);
        click(button);
        EXPECT_EQ(taps(), 4);
    }
}

TEST_F(TouchControls, AnIconButtonShowsItsStateAndNoIconForAMissingTexture)
{
    QQuickItem* button = showControl(u"IconButton"_s, u"image: Textures.CLOSE_ICON"_s);
    // The black rectangle lies behind the button's own parts, so the colour of a corner pixel
    // tells what the button paints there: red stays 0 if it paints nothing and comes to about 128
    // under a half-opaque white.
    evaluate(
        u"Qt.createQmlObject('import QtQuick; Rectangle { z: -9; anchors.fill: parent; color: \"black\" }', control)"_s);
    // The picture has to be taken between press and release, as the highlight is looked for while
    // the button is held.
    const auto cornerWhilePressed = [&] {
        press(centreOf(button));
        const QColor corner = window()->grabWindow().pixelColor(100, 100);
        release(centreOf(button));
        return corner.red();
    };
    EXPECT_EQ(cornerWhilePressed(), 0);
    button->setProperty("highlight", true);
    EXPECT_NEAR(cornerWhilePressed(), 128, 2);

    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(find(u"icon"_s)->opacity(), 0.4);

    button->setProperty("image", u"noSuchIcon"_s);
    EXPECT_EQ(find(u"icon"_s)->property("source").toUrl(), QUrl());
}

TEST_F(TouchControls, ATextureImageFollowsItsTouchAndKeepsItFromItsParents)
{
    QQuickItem* image = showControl(u"TextureImage"_s, u"textureName: Textures.OK_ICON; onTriggered: ++taps"_s);
    const QPointF over = centreOf(image);
    const QPointF off = over + QPointF(0, 200);

    moveTo(over);
    EXPECT_EQ(state(), u"hover");
    press(over);
    EXPECT_EQ(state(), u"down");
    // Leaving the image with the button held lifts it without ending the touch, so coming back
    // presses it again and the release counts.
    moveTo(off);
    EXPECT_EQ(state(), u"up");
    moveTo(over);
    EXPECT_EQ(state(), u"down");
    release(over);
    EXPECT_EQ(taps(), 1);

    drag(over, off);
    EXPECT_EQ(state(), u"up");

    press(over);
    // Disabling the image drops the touch for good: enabled again it is up, not down, and the
    // release that follows is no tap.
    image->setProperty("isEnabled", false);
    EXPECT_EQ(state(), u"disabled");
    image->setProperty("isEnabled", true);
    EXPECT_EQ(state(), u"up");
    release(over);
    EXPECT_EQ(taps(), 1);

    touch(over, over);
    EXPECT_EQ(taps(), 2);
    EXPECT_EQ(evaluate(u"pressesBehind"_s), 0);

    // An image that is not touchable lets the press through to the area behind, which had seen
    // none so far.
    image->setProperty("touchable", false);
    click(over);
    EXPECT_EQ(evaluate(u"pressesBehind"_s), 1);
}

TEST_F(TouchControls, ATextureImageKeepsItsTextureForAnUnknownNameAndDropsItForNone)
{
    platformFacts().debugging = true;
    QQuickItem* image = showControl(u"TextureImage"_s, u"textureName: Textures.OK_ICON"_s);

    image->setProperty("textureName", u"noSuchIcon"_s);
    // An unknown name leaves the old picture in place, while the empty name below takes it away
    // and shrinks the image to no width.
    EXPECT_EQ(evaluate(u"control.source.name"_s), u"OKIcon"_s);
    EXPECT_TRUE(console.last().endsWith(u"texture not found: noSuchIcon"));

    image->setProperty("textureName", QString());
    EXPECT_EQ(image->width(), 0);
}

TEST_F(TouchControls, AnUnknownStateIsRefused)
{
    // The using line makes changeState callable from the test.
    struct Group : TouchLayoutGroup
    {
        using TouchLayoutGroup::changeState;
    } group;
    EXPECT_THAT([&] { group.changeState(u"sideways"_s); },
                testing::ThrowsMessage<std::invalid_argument>("Invalid state: sideways."));
}

TEST_F(TouchControls, OnlyATapMakesTheSwitchCallBack)
{
    QQuickItem* toggle = showControl(u"OnOffToggleButton"_s,
                                     u"property string calls; onToggleChangedFunction: on => calls += on + ' '"_s);
    const auto icon = [this] { return find(u"icon"_s)->property("source").toUrl().fileName(); };
    // Setting the property from code changes the icon but must not call back; otherwise calls
    // would begin with "true ".
    toggle->setProperty("checked", true);
    EXPECT_EQ(icon(), u"toggleon");

    click(toggle);
    EXPECT_EQ(icon(), u"toggleoff");
    pressKey(Qt::Key_Space);
    EXPECT_EQ(toggle->property("calls"), u"false true "_s);
}

TEST_F(TouchControls, ABorderButtonFramesItsButtonAndDisablesIt)
{
    QQuickItem* button = showControl(u"BorderButton"_s,
                                     u"buttonWidth: 200; buttonHeight: 48; label: 'Go'; onTriggeredHandler: ++taps"_s);
    // The frame takes 4 pixels on each side: 200 by 48 at 100, 100 leaves 192 by 40 at 104, 104.
    EXPECT_EQ(boundsOf(button->property("button").value<QQuickItem*>()), QRectF(104, 104, 192, 40));

    click(button);
    button->setProperty("isEnabled", false);
    click(button);
    EXPECT_EQ(taps(), 1);
}

TEST_F(TouchControls, APopUpFillsTheWindowAndReportsBothWaysOfClosing)
{
    usePhone(264 * 1.5);
    show(uR"(MouseArea {
        property int taps; property int pressesBehind
        anchors.fill: parent; onPressed: ++pressesBehind
        PopUpBase { id: popUp; title: "<b>Title</b>"; onCloseButton_triggeredHandler: ++taps }
    })"_s);
    evaluate(u"popUp.open()"_s);
    EXPECT_EQ(visibleTexts(), QStringList{u"<b>Title</b>"_s});
    EXPECT_EQ(boundsOf(find(u"contentHolder"_s)), QRectF(0, 112, 480, 800 - 112));
    EXPECT_EQ(boundsOf(find(u"closeIcon"_s)).right(), 480 - 37);

    evaluate(u"popUp.showCloseButton = true"_s);
    // The holder gives up 135 pixels to the close button, so its height falls from 688 to 553.
    EXPECT_EQ(find(u"contentHolder"_s)->height(), 800 - 112 - 135);

    // The icon and the button share one handler, hence two taps. The third click lands on the
    // content and must neither count nor get through to the area behind.
    click(find(u"closeIcon"_s));
    click(findText(u"Close"_s));
    click(find(u"contentHolder"_s));
    EXPECT_EQ(taps(), 2);
    EXPECT_EQ(evaluate(u"pressesBehind"_s), 0);
}

}  // namespace
}  // namespace kelvo
