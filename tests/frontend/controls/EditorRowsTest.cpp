/*
 * Drives the editor rows through a real window: keys and clicks go in, and the tests look at the
 * property written, the text shown and the number of callbacks. The helpers build rows bound to
 * one shared record; showRows loads them from it and puts them on screen. A row holds typed text
 * back until Return, Tab or a click elsewhere commits it, and then converts and clamps it before
 * writing. Rows do not watch the record, so a test that changes it behind their back calls update.
 * The last test checks the lookup that finds a picker's entry.
 */
#include "frontend/controls/editors/EditorItemNumberInput.h"
#include "frontend/controls/editors/EditorItemPickerList.h"
#include "frontend/controls/editors/EditorItemTextInput.h"
#include "frontend/controls/editors/EditorItemToggle.h"
#include "frontend/controls/editors/EditorItemZone.h"
#include "frontend/controls/editors/ListCollectionUtil.h"
#include "model/DataUtils.h"
#include "model/dataProvider/NumberUnit.h"
#include "support/ui/QuickFixture.h"

#include <cmath>

namespace kelvo {
namespace {

using testing::ElementsAre;

// Times are stored in hundredths of a second: 60 * 100.
constexpr double HUNDREDTHS_PER_MINUTE = 6000;

// Offers a property of every type the rows here edit. Rows address them by name, as text.
struct Record : PropertyObject
{
    KELVO_PROPERTY(double, real, 0);
    KELVO_PROPERTY(int, whole, 0);
    KELVO_PROPERTY(int, other, 0);
    // Unsigned, because the longest time, 3599999900, is beyond the range of a signed 32-bit
    // number.
    KELVO_PROPERTY(quint32, time, 0);
    KELVO_PROPERTY(QString, code, {});
    KELVO_PROPERTY(bool, flag, false);
    KELVO_PROPERTY(QDateTime, date, {});
};

class EditorRows : public QuickFixture
{
protected:
    // Binds a new row to the record and counts its commits. A test that sets its own
    // changeCallback replaces the counting one and has to count for itself.
    template <typename Row>
    Row& make(const QString& field = {})
    {
        auto& row = *new Row(&_owner);
        row.object = record;
        row.title = u"Title"_s;
        row.changeCallback = [this](EditorItem&) { ++changes; };
        if constexpr (requires { row.propertyField; })
            row.propertyField = field;
        return row;
    }

    EditorItemTextInput& wheelSizeRow()
    {
        auto& row = make<EditorItemTextInput>(u"whole"_s);
        row.formatFunction = NumberFormatter::grouped(0);
        // The limits lie in the unit shown, which matters once a test adds a conversion.
        row.minimum = 100;
        row.maximum = 3999;
        return row;
    }

    // The digits are needed twice: for the formatter and for the row, which uses them to place the
    // decimal point while typing.
    EditorItemNumberInput& numberRow(int digits, double minimum, double maximum)
    {
        auto& row = make<EditorItemNumberInput>(u"real"_s);
        row.digits = digits;
        row.formatFunction = NumberFormatter::grouped(digits);
        row.minimum = minimum;
        row.maximum = maximum;
        return row;
    }

    EditorItemNumberInput& timeRow()
    {
        // 3599999900 hundredths are 35999999 seconds, or 9999:59:59, the longest time that four
        // digits of hours can show.
        auto& row = numberRow(2, 0, 3599999900);
        row.propertyField = u"time"_s;
        row.timeMode = true;
        row.formatFunction = DataUtils::getInstance().timeFormatterHHMM;
        // Typed times arrive here as hours: 2:15 is 2.25, and 2.25 * 3600 * 100 = 810000.
        row.backConvertFunction = [](double hours) { return hours * 3600 * 100; };
        return row;
    }

    // Updates the rows before they are shown, so the first texts already come from the record. The
    // button below them serves as a place to click that takes the focus away from an input.
    template <typename... Rows>
    void showRows(Rows&... rows)
    {
        (rows.update(), ...);
        show(uR"(Column {
            property var rows
            Repeater { model: rows; EditorRow { required property var modelData; editor: modelData } }
            BorderButton { label: "Upload" }
        })"_s,
             {{u"rows"_s, QVariantList{QVariant::fromValue<QObject*>(&rows)...}}});
    }

    QQuickItem* input() const { return find(u"input"_s); }
    QString shown() const { return input()->property("text").toString(); }

    /// Replaces the whole text, which the click selects, and commits.
    void enter(const QString& text)
    {
        click(input());
        // Deletes the selected text even if nothing is typed afterwards, so entering an empty text
        // really commits an empty input.
        pressKey(Qt::Key_Backspace);
        type(text);
        pressKey(Qt::Key_Return);
    }

    void pick(const QString& picker, const QString& label)
    {
        click(find(picker));
        // Searches inside the open list alone, since the closed picker may show the same label.
        click(findText(label, find(u"pickerList"_s)));
    }

    std::shared_ptr<Record> record = std::make_shared<Record>();
    int changes = 0;

private:
    // Declared last and therefore destroyed first: it deletes the rows while the record and the
    // counter they refer to still exist.
    QObject _owner;
};

TEST_F(EditorRows, ATextRowReadsClampsAndShowsWhatWasTyped)
{
    showRows(wheelSizeRow());
    // Below 100 and above 3999 the limits apply. Letters and spaces are skipped, so "2a1e5 5"
    // reads as 2155. The comma is a decimal point: "2100,9" is cut to 2100. Without any digit the
    // old 2155 stays.
    const std::pair<QString, int> cases[] = {{u"4500"_s, 3999}, {u"1,5"_s, 100}, {u"2a1e5 5"_s, 2155},
                                             {u""_s, 2155},     {u"-"_s, 2155},  {u"2100,9"_s, 2100}};
    for (const auto& [typed, stored] : cases) {
        enter(typed);
        EXPECT_EQ(record->whole, stored) << qPrintable(typed);
        EXPECT_FALSE(input()->hasActiveFocus());
    }
    // The callback runs for every commit, even for the two that left the value as it was.
    EXPECT_EQ(changes, std::ssize(cases));

    enter(u"2155"_s);
    EXPECT_EQ(shown(), u"2\u2009155");
    click(input());
    // End drops the selection made by the click, so Backspace removes just the last digit: 2155
    // becomes 215 and then 2150. The click on the button commits it without Return.
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Backspace);
    type(u"0"_s);
    click(findText(u"Upload"_s));
    EXPECT_EQ(record->whole, 2150);
}

TEST_F(EditorRows, ATextRowClampsInTheShownUnitAndANumberRowInTheStoredOne)
{
    auto& inches = wheelSizeRow();
    inches.convertFunction = [](double millimetres) { return millimetres / 25.4; };
    inches.backConvertFunction = [](double shown) { return shown * 25.4; };
    // The limit is meant in inches here: 200 is clamped to 150, and 150 * 25.4 = 3810 is stored.
    inches.maximum = 150;
    showRows(inches);
    enter(u"200"_s);
    EXPECT_EQ(record->whole, 3810);

    // These limits are in millimetres, applied after converting back. 20000 feet would be 6096000
    // and is held at 5181295, while -10 feet gives -3048.
    auto& feet = numberRow(0, -304495, 5181295);
    feet.convertFunction = [](double millimetres) { return millimetres / 304.8; };
    feet.backConvertFunction = [](double shown) { return shown * 304.8; };
    showRows(feet);
    for (const auto& [typed, stored] : {std::pair{u"20000"_s, 5181295.0}, {u"-10"_s, -3048}, {u""_s, 0}}) {
        enter(typed);
        EXPECT_DOUBLE_EQ(record->real, stored) << qPrintable(typed);
    }

    feet.minimum = 900;
    enter(u"-"_s);
    EXPECT_EQ(record->real, 900) << "no number counts as 0, which is clamped too";
}

TEST_F(EditorRows, TabbingThroughKeepsTheStoredValues)
{
    // None of the three survives a trip through its text: 2155 mm shows as 85 inches, which would
    // come back as 2159, 5000.5 is above the maximum and shows as 4 999, and the time loses its
    // seconds.
    record->whole = 2155;
    record->real = 5000.5;
    record->time = 3599999900;
    auto& inches = wheelSizeRow();
    inches.convertFunction = [](double millimetres) { return millimetres / 25.4; };
    inches.backConvertFunction = [](double shown) { return shown * 25.4; };
    showRows(inches, numberRow(0, 0, 4999), timeRow());
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({u"85"_s, u"4\u2009999"_s, u"9999:59"_s}));

    click(input());
    // Each Tab leaves one row and commits it, so three of them pass through all three rows.
    for (int row = 0; row < 3; ++row)
        pressKey(Qt::Key_Tab);
    // The commits did happen, which gives the unchanged values below their meaning: an untouched
    // text must not be read back.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(record->whole, 2155);
    EXPECT_EQ(record->real, 5000.5);
    EXPECT_EQ(record->time, 3599999900);
}

TEST_F(EditorRows, DigitsShiftInFromTheRight)
{
    // Returns the text after each single key. The sign < stands for Backspace.
    const auto textsWhileTyping = [this](const QString& keys) {
        QStringList texts;
        click(input());
        for (const QChar key : keys) {
            key == u'<' ? pressKey(Qt::Key_Backspace) : type(key);
            texts.append(shown());
        }
        return texts;
    };
    showRows(numberRow(1, 0, 100));
    // Each digit moves the others one place to the left, so 1 is a tenth at first. The typed point
    // changes nothing, as its place is fixed.
    EXPECT_THAT(textsWhileTyping(u"012.5"_s), ElementsAre(u"0.0", u"0.1", u"1.2", u"1.2", u"12.5"));

    showRows(timeRow());
    // Backspace shifts the digits out again and stops at 0:00, where one more has no effect.
    EXPECT_THAT(textsWhileTyping(u"130<<<<"_s),
                ElementsAre(u"0:01", u"0:13", u"1:30", u"0:13", u"0:01", u"0:00", u"0:00"));
}

TEST_F(EditorRows, TimesAreStoredExactly)
{
    auto& row = timeRow();
    showRows(row);
    // The digits stand for 1 hour and 75 minutes, which is carried over into 2:15.
    enter(u"175"_s);
    EXPECT_EQ(shown(), u"2:15");

    // Takes the rows off the screen. The 300 times below go through edit and commit directly,
    // without any input.
    show(u"Item {}"_s);
    for (const int hours : {0, 1, 17, 4095, 9999}) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            // Hours and minutes are put side by side as digits, so 17:05 is typed as 1705. As
            // hours that is 17.0833..., which a double cannot hold exactly, yet the stored result
            // has to be exactly 1025 * 6000 = 6150000.
            row.edit(QString::number(hours * 100 + minutes));
            row.commit();
            ASSERT_EQ(record->time, (hours * 60 + minutes) * HUNDREDTHS_PER_MINUTE) << hours << ":" << minutes;
        }
    }
}

TEST_F(EditorRows, ADisabledRowShowsADateAndNeverCommits)
{
    record->date = QDateTime({2017, 3, 5}, {12, 0});
    auto& row = make<EditorItemTextInput>(u"date"_s);
    row.formatFunction = DateFormatterMx(u"DD.MM.YYYY"_s);
    row.setIsEnabled(false);
    showRows(row);
    // Goes through click, keys and Return like any other entry; the disabled row must ignore all
    // of it.
    enter(u"1"_s);
    EXPECT_EQ(shown(), u"05.03.2017");

    auto& disabledMeanwhile = wheelSizeRow();
    record->whole = 500;
    showRows(disabledMeanwhile);
    click(input());
    type(u"600"_s);
    // Disabling the row in the middle of an edit drops the typed 600 and brings back the stored
    // text, without a commit.
    disabledMeanwhile.setIsEnabled(false);
    EXPECT_EQ(shown(), u"500");
    EXPECT_EQ(record->whole, 500);
    EXPECT_EQ(changes, 0);
}

// The parameter tells whether to run as a phone, because focus has to move the same way on both
// platforms.
class EditorRowsOnAnyPlatform : public EditorRows, public testing::WithParamInterface<bool>
{
};

TEST_P(EditorRowsOnAnyPlatform, ARowThatAPickEnablesTakesTheFocusFromThePicker)
{
    if (GetParam())
        usePhone();
    record->code = u"1"_s;
    auto& manual = wheelSizeRow();
    manual.setIsEnabled(false);
    auto& tire = make<EditorItemPickerList>(u"code"_s);
    tire.dataProvider = {{u"Other"_s, 0}, {u"Racer"_s, u"1"_s}};
    // Picking "Other" writes its data 0 into the text property as "0", and this callback then
    // enables the row below while the pick is still being handled.
    tire.changeCallback = [&](EditorItem&) { manual.setIsEnabled(record->code == u"0"); };
    showRows(tire, manual);

    click(find(u"picker"_s));
    // Lets the list finish opening, and closing further down, before the next input.
    advance(1s);
    click(findText(u"Other"_s));
    advance(1s);
    // Typed without clicking the input first: the keys can arrive only if the newly enabled row
    // took the focus from the picker.
    type(u"2100"_s);
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(record->whole, 2100);
}

INSTANTIATE_TEST_SUITE_P(, EditorRowsOnAnyPlatform, testing::Bool(),
                         [](const auto& isPhone) { return isPhone.param ? "phone" : "desktop"; });

TEST_F(EditorRows, ARowMayGoInTheMiddleOfAnEdit)
{
    auto& row = wheelSizeRow();
    showRows(row);
    click(input());
    type(u"500"_s);
    // The row is deleted with uncommitted text and the focus still in its input. The input has to
    // go as well, and the text must not reach the record. Deleting the row also takes it out of
    // its owner, so it is not deleted twice.
    delete &row;
    settle();
    EXPECT_EQ(input(), nullptr);
    EXPECT_EQ(record->whole, 0);
}

TEST_F(EditorRows, APickerShowsTheNearestEntryOrNoneAndWritesOnlyAPick)
{
    // 70500 lies exactly between two entries, and the first, 70000, is shown. Showing it must not
    // write it back.
    record->whole = 70500;
    auto& row = make<EditorItemPickerList>(u"whole"_s);
    row.dataProvider = NumberUnit::getVector(68000, 72000, u" g"_s, 1000);
    showRows(row);
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Title", u"70000 g", u"Upload"));
    EXPECT_EQ(record->whole, 70500);

    pick(u"picker"_s, u"71000 g"_s);
    EXPECT_EQ(record->whole, 71000);
    // The same by keyboard: Space opens the list at 71000, Down goes on to 72000 and Return picks
    // it.
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(record->whole, 72000);

    // This text is no number, so there is no nearest entry. The picker stays blank and leaves the
    // property alone.
    record->code = u"unknown"_s;
    row.propertyField = u"code"_s;
    row.update();
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Title", u"Upload"));
    EXPECT_EQ(record->code, u"unknown");
    EXPECT_EQ(changes, 2);
}

TEST_F(EditorRows, AZoneRowWritesOneSideAndMayGetNewListsFromItsCallback)
{
    record->whole = 90;
    record->other = 100;
    auto& row = make<EditorItemZone>();
    row.propertyField1 = u"whole"_s;
    row.propertyField2 = u"other"_s;
    row.dataProvider1 = NumberUnit::getVector(81, 99, u"%"_s);
    row.dataProvider2 = NumberUnit::getVector(100, 100, u"%"_s);
    // Replaces both lists while the pick that called it is still being handled, as a zone does
    // whose neighbour moves. The update at the end must not call back again, or this would not
    // end.
    row.changeCallback = [&](EditorItem& changed) {
        ++changes;
        row.dataProvider1 = NumberUnit::getVector(85, 99, u"%"_s);
        row.dataProvider2 = NumberUnit::getVector(98, 100, u"%"_s);
        changed.update();
    };
    showRows(row);
    // With a single entry there is nothing to choose, so the second picker is disabled. The lists
    // set by the callback make it usable for the second pick.
    EXPECT_FALSE(find(u"picker2"_s)->isEnabled());

    pick(u"picker1"_s, u"91%"_s);
    // Only the side that was picked is written; the other keeps its 100.
    EXPECT_EQ(std::pair(record->whole, record->other), std::pair(91, 100));
    pick(u"picker2"_s, u"99%"_s);
    EXPECT_EQ(std::pair(record->whole, record->other), std::pair(91, 99));
    EXPECT_THAT(visibleTexts(), ElementsAre(u"Title", u"91%", u"99%", u"Upload"));
    EXPECT_EQ(changes, 2);
}

TEST_F(EditorRows, ASwitchWritesATapAndGoesOnFollowingTheProperty)
{
    auto& row = make<EditorItemToggle>(u"flag"_s);
    showRows(row);
    // The same item is kept to the end, to see that a tap does not cut its tie to the property:
    // after it, update must still be able to switch it off.
    QQuickItem* toggle = find(u"toggleButton"_s);
    click(toggle);
    EXPECT_TRUE(record->flag);

    record->flag = false;
    row.update();
    EXPECT_FALSE(toggle->property("checked").toBool());

    row.setIsEnabled(false);
    click(toggle);
    EXPECT_FALSE(record->flag);
    // One change for the one effective tap. Neither update nor the tap on the disabled row counts.
    EXPECT_EQ(changes, 1);
}

TEST(ListCollectionUtilTest, FindsTheEqualOrTheNearestEntry)
{
    // The data mixes numbers and texts on purpose, as equality works across both: the text "4"
    // finds the number 4, and 6.0 finds the text "6".
    const OptionList list{{{}, 2}, {{}, 4}, {{}, u"6"_s}, {{}, u"de_DE"_s}, {{}, 0}};
    struct Case
    {
        QVariant value;
        bool nearest;
        int index;
    };
    // Without the flag an equal entry wins, and a number without one gets the nearest: 5 is as
    // close to 4 as to 6 and takes the first, index 1. The text "6.0" equals no entry and finds
    // nothing. With the flag, 0 stops at index 3, before the equal entry at 4, and a value that is
    // no number gives -1.
    for (const auto& [value, nearest, index] : std::initializer_list<Case>{{5, false, 1},
                                                                           {6.0, false, 2},
                                                                           {u"4"_s, false, 1},
                                                                           {u"de_DE"_s, false, 3},
                                                                           {u"de_DE"_s, true, -1},
                                                                           {u"6.0"_s, false, -1},
                                                                           {0, false, 4},
                                                                           {0, true, 3},
                                                                           {false, false, -1},
                                                                           {std::nan(""), true, -1}}) {
        EXPECT_EQ(ListCollectionUtil::getItemIndex(list, u"data"_s, value, nearest), index)
            << qPrintable(value.toString());
    }
    EXPECT_EQ(ListCollectionUtil::getItemIndex({}, u"data"_s, 5), -1);
}

}  // namespace
}  // namespace kelvo
