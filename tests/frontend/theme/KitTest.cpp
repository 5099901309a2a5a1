/*
 * Loads snippets of the Kit controls into a test window, sends them taps, drags and keys, and
 * reads back visible texts, geometry and properties. A test first shows its item; evaluate then
 * runs expressions against what was shown, which is how properties change after loading. The
 * picker tests share one member pointer, so showPicker has to run before open or choices. The
 * phone tests call usePhone before the picker is shown.
 */
#include "frontend/theme/Colors.h"
#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using KitControls = QuickFixture;

TEST_F(KitControls, ALabelShowsMarkupAsItIsAndBreaksLinesAtCarriageReturns)
{
    const QQuickItem* label = show(uR"(KitLabel { text: "<b>Alps</b>" })"_s);
    const QSizeF oneLine = label->size();
    // If the tags were taken as markup, both texts would be about equally wide. Less than half the
    // width means that the tags were drawn as characters.
    evaluate(uR"(text = "Alps")"_s);
    EXPECT_LT(label->width(), oneLine.width() / 2);

    // The raw string leaves the escapes to QML. A lone \r and the pair \r\n count as one break
    // each, so three lines are expected, not four.
    evaluate(uR"(text = "one\rtwo\r\nthree")"_s);
    EXPECT_NEAR(label->height(), 3 * oneLine.height(), 3);
}

TEST_F(KitControls, ALabelTakesItsNamedStyleAndGreysOutWhenDisabled)
{
    show(u"KitLabel { text: 'Ride'; styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE }"_s);
    const auto font = findText(u"Ride"_s)->property("font").value<QFont>();
    EXPECT_EQ(font.family(), u"Liberation Sans"_s);
    EXPECT_EQ(font.pixelSize(), 23);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(findText(u"Ride"_s)->property("color").value<QColor>(), Colors::BLUE);

    evaluate(u"enabled = false"_s);
    EXPECT_EQ(findText(u"Ride"_s)->property("color").value<QColor>(), Colors::DARK_GREY);

    // A size set on the label replaces the style's 23 pixels, while family and italics still come
    // from the style.
    show(u"KitLabel { text: 'Ride'; styleName: Theme.TEXT_STYLE_LARGE_ITALIC_BLUE; font.pixelSize: 12 }"_s);
    const auto resized = findText(u"Ride"_s)->property("font").value<QFont>();
    EXPECT_EQ(resized.family(), font.family());
    EXPECT_EQ(resized.pixelSize(), 12);
    EXPECT_TRUE(resized.italic());
}

TEST_F(KitControls, ASmallCheckBoxTakesTapsInTheGridSquareAroundItAndFromTheKeyboard)
{
    const QQuickItem* check = show(u"KitCheck { x: 100; y: 100 }"_s);
    ASSERT_EQ(check->size(), QSizeF(24, 24));

    // The centre is at (112, 112) and the box reaches 12 pixels from it. A tap 26 pixels away
    // misses, but one 22 pixels away on both axes hits, so the target ends between the two.
    click(centreOf(check) + QPointF(26, 0));
    EXPECT_FALSE(check->property("checked").toBool());
    click(centreOf(check) + QPointF(22, -22));
    EXPECT_TRUE(check->property("checked").toBool());
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(check->property("checked").toBool());
}

TEST_F(KitControls, ThePromptGivesWayToTypedTextAndTabMovesThroughInputs)
{
    show(uR"(Column {
        KitTextInput { objectName: "name"; placeholderText: "Name" }
        KitTextArea { id: area }
        KitButton { id: post; text: "Post" }
    })"_s);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Name"_s, u"Post"_s));

    click(find(u"name"_s));
    type(u"Höhe"_s);
    // The second Tab is pressed inside the text area, where it must move the focus on to the
    // button and not insert a tab character.
    pressKey(Qt::Key_Tab);
    type(u"<i>fine</i>"_s);
    pressKey(Qt::Key_Tab);

    EXPECT_THAT(visibleTexts(), ElementsAre(u"Höhe"_s, u"<i>fine</i>"_s, u"Post"_s));
    EXPECT_TRUE(evaluate(u"post.activeFocus"_s).toBool());
}

class Picker : public QuickFixture
{
protected:
    void showPicker(int selectedIndex)
    {
        // Labels start at 50, so index 20 reads "70 kg". Appending each chosen index to a string
        // shows the number and order of choices as well as their values.
        picker = show(uR"(KitPickerList {
            property string choices
            x: 200; y: 380; width: 200
            dataProvider: Array.from({ length: 30 }, (_, i) => ({ label: (50 + i) + " kg" }))
            selectedIndex: %1
            onChosen: index => choices += index + ";"
        })"_s.arg(selectedIndex));
    }

    void open()
    {
        click(picker);
        advance(1s);
    }

    QString choices() const { return picker->property("choices").toString(); }

    QQuickItem* picker = nullptr;
};

TEST_F(Picker, OnADesktopItOpensAtTheSelectionAndATapChooses)
{
    showPicker(20);
    open();
    // The row before the selected "70 kg" lies below the picker, so the list opened downwards and
    // scrolled to the selection.
    EXPECT_GT(centreOf(findText(u"69 kg"_s)).y(), boundsOf(picker).bottom());

    click(findText(u"71 kg"_s));
    EXPECT_EQ(choices(), u"21;"_s);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"71 kg"_s));

    evaluate(u"calloutAbove = true"_s);
    open();
    EXPECT_LT(centreOf(findText(u"72 kg"_s)).y(), boundsOf(picker).top());
}

TEST_F(Picker, TheKeyboardChoosesAndEscapeOrATapOutsideChoosesNothing)
{
    showPicker(-1);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    open();
    click(QPointF(5, 5));
    EXPECT_THAT(visibleTexts(), IsEmpty());

    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(choices(), QString());

    // With nothing selected, the first Down goes to index 0 and the second to 1. A highlight left
    // over from the dismissed list would have given 2.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        pressKey(key);
    EXPECT_EQ(choices(), u"1;"_s);
    EXPECT_TRUE(picker->hasActiveFocus());
}

TEST_F(Picker, OnAPhoneSixRowsSlideUpAndTheRowThatComesToRestIsChosen)
{
    usePhone();
    showPicker(10);
    open();
    const QPointF mark = centreOf(findText(u"60 kg"_s));
    const qreal rowHeight = centreOf(findText(u"61 kg"_s)).y() - mark.y();
    // The selected row's centre lies three row heights above the window's bottom, the middle of a
    // spinner that is six rows high.
    EXPECT_NEAR(mark.y(), window()->height() - 3 * rowHeight, 3);

    // A slow drag leaves no momentum to carry the spinner on. It is let go at 2.2 rows and settles
    // at 2, so index 10 becomes 12.
    drag(mark, mark - QPointF(0, 2.2 * rowHeight), 10s);
    advance(2s);
    EXPECT_EQ(choices(), u"12;"_s);

    click(findText(u"63 kg"_s));
    advance(1s);
    EXPECT_EQ(choices(), u"12;13;"_s);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"63 kg"_s));
}

TEST_F(Picker, OnAPhoneTheSpinnerKeepsItsPlaceWhenTheEntriesAreSetAgain)
{
    usePhone();
    showPicker(10);
    open();
    const QPointF mark = centreOf(findText(u"60 kg"_s));

    evaluate(u"dataProvider = dataProvider.map(entry => ({ label: entry.label + '!' }))"_s);
    advance(1s);
    // The search is limited to the pop-up because the picker itself shows the selected label too.
    EXPECT_EQ(centreOf(findText(u"60 kg!"_s, evaluate(u"popUp.contentItem"_s).value<QQuickItem*>())).y(), mark.y());
    EXPECT_EQ(choices(), QString());
}

TEST_F(Picker, OnAPhoneOpeningAndDismissingABlankPickerChoosesNothing)
{
    usePhone();
    showPicker(-1);
    open();
    // The spinner shows the first entry although nothing is selected, so dismissing it must not
    // count as choosing index 0.
    EXPECT_THAT(visibleTexts(), Contains(u"50 kg"_s));

    click(QPointF(5, 5));
    advance(1s);
    EXPECT_THAT(visibleTexts(), Not(Contains(u"50 kg"_s)));
    EXPECT_EQ(choices(), QString());
}

}  // namespace
}  // namespace kelvo
