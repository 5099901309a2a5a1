/*
 * Pins how messages hold, look up and write their fields. Typed setters store into numbered
 * fields, a subfield reads the same stored number under another meaning while its reference field
 * matches, and a definition built from a message describes the layout in which its values are
 * written. The tests compare both the getters and the written bytes, since rounding, wrapping and
 * invalid values may show in just one of them.
 */
#include "FitTesting.h"
#include "fit/MesgDefinition.h"
#include "fit/messages/AllMesgs.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo::fit {
namespace {

TEST(FitMesg, AbsentFieldsReadAsAbsent)
{
    // Each kind of getter has its own sign of absence: NO_INTEGER for whole numbers, not a number
    // for doubles, an empty optional for the rest.
    const RecordMesg record;
    EXPECT_EQ(record.getNumFields(), 0);
    EXPECT_EQ(record.getPositionLat(), Mesg::NO_INTEGER);
    EXPECT_TRUE(std::isnan(record.getAltitude()));
    EXPECT_FALSE(record.getTimestamp());
    EXPECT_EQ(record.getNumSpeed1s(), 0);
    EXPECT_FALSE(SessionMesg().getSport());
    EXPECT_FALSE(FileIdMesg().getProductName());
}

TEST(FitMesg, FieldsGoInTheOrderFirstSet)
{
    RecordMesg record;
    record.setHeartRate(1);
    record.setTimestamp(DateTime(DateTime::OFFSET + 1500.0));
    // Setting the heart rate again replaces its value but keeps its first place, ahead of the
    // timestamp.
    record.setHeartRate(140.9);

    EXPECT_EQ(written(MesgDefinition(record)), "40 00 01 00 14 02 03 01 02 FD 04 86");
    // 8C is 140, the heart rate after cutting. The timestamp of 1.5 s is rounded to 2 in the bytes
    // alone; the getter below still gives 1.5.
    EXPECT_EQ(written(record), "00 8C 00 00 00 02");
    EXPECT_EQ(record.getTimestamp()->getTimestamp(), 1.5);
}

TEST(FitMesg, ASubfieldCountsOnlyWhileItsReferenceFieldMatches)
{
    EventMesg event;
    // No event is set yet, so the trigger has no matching reference and the call stores nothing.
    // The event has to be set first.
    event.setTimerTrigger(TimerTrigger::MANUAL);
    EXPECT_EQ(event.getNumFields(), 0);

    event.setEvent(FITEvent::TIMER);
    event.setTimerTrigger(TimerTrigger::AUTO);
    EXPECT_EQ(event.getTimerTrigger(), TimerTrigger::AUTO);
    EXPECT_NE(event.getField(u"timer_trigger"), nullptr);

    // The stored number 1 survives the change of event, but is now readable only as plain data. By
    // its name the subfield counts as absent, while asking for the active subfield falls back to
    // the main field.
    event.setEvent(FITEvent::LAP);
    EXPECT_FALSE(event.getTimerTrigger());
    EXPECT_EQ(event.getData(), 1);
    EXPECT_EQ(event.getField(u"timer_trigger"), nullptr);
    EXPECT_EQ(event.getNumFieldValues(3, u"timer_trigger"), 0);
    EXPECT_EQ(event.getNumFieldValues(u"data", Fit::SUBFIELD_INDEX_ACTIVE_SUBFIELD), 1);
    EXPECT_EQ(event.GetActiveSubFieldName(3), Fit::SUBFIELD_NAME_MAIN_FIELD);
}

TEST(FitMesg, TheActiveSubfieldLendsItsScale)
{
    WorkoutStepMesg step;
    step.setDurationType(WktStepDuration::TIME);
    // The time subfield scales by 1000, so 90 is stored as 90000. The plain read by field number
    // also goes through the active subfield and returns 90.
    step.setDurationTime(90);
    EXPECT_EQ(step.getDurationValue(), 90000);
    EXPECT_EQ(step.getFieldDoubleValue(2), 90);
    EXPECT_TRUE(std::isnan(step.getDurationDistance()));

    step.setDurationType(WktStepDuration::DISTANCE);
    // With distance as the type, the same field scales by 100: 400 becomes 40000.
    step.setFieldValue(2, 0, 400, Fit::SUBFIELD_INDEX_ACTIVE_SUBFIELD);
    EXPECT_EQ(step.getDurationValue(), 40000);
    EXPECT_EQ(step.GetActiveSubFieldName(2), u"duration_distance"_s);
}

TEST(FitMesg, ASubfieldMayHaveSeveralReferenceValues)
{
    // The manufacturers 1, 13 and 15 each activate the subfield. Under 287 the setter has no
    // effect and the product stays absent.
    for (const auto& [manufacturer, product] : {std::pair{1, 9}, {13, 9}, {15, 9}, {287, Mesg::NO_INTEGER}}) {
        FileIdMesg fileId;
        fileId.setManufacturer(manufacturer);
        fileId.setGarminProduct(9);
        EXPECT_EQ(fileId.getProduct(), product) << manufacturer;
    }
}

TEST(FitMesg, ALongTextIsCutBetweenCharacters)
{
    // 254 bytes and the closing zero just fit into 255. 85 euro signs are 255 bytes without it and
    // get cut to 82 * 3 + 3 = 249. The leading letter shifts the four-byte emoji, so that a cut at
    // a fixed byte could split one.
    const std::pair<QString, QString> cases[]{
        {u"a"_s.repeated(254), u"a"_s.repeated(254)},
        {u"a"_s.repeated(300), u"a"_s.repeated(250) + u"..."_s},
        {u"€"_s.repeated(85), u"€"_s.repeated(82) + u"..."_s},
        {u'a' + u"🚲"_s.repeated(70), u'a' + u"🚲"_s.repeated(61) + u"..."_s},
    };
    for (const auto& [given, kept] : cases) {
        FileIdMesg fileId;
        fileId.setProductName(given);
        EXPECT_EQ(fileId.getProductName(), kept);
    }
}

TEST(FitMesg, AValueOutOfRangeWrapsUnlessTheMessageInvalidatesIt)
{
    const struct
    {
        void (RecordMesg::*set)(double);
        double value;
        const char* wrapped;
        const char* checked;
    } cases[]{
        {&RecordMesg::setAltitude, -1000, "00 F6 3C", "00 FF FF"},
        {&RecordMesg::setAltitude, -500.1, "00 00 00", "00 00 00"},
        {&RecordMesg::setAltitude, NAN, "00 00 00", "00 FF FF"},
        {&RecordMesg::setSpeed, 65.5345, "00 FF FE", "00 FF FE"},
        {&RecordMesg::setSpeed, 70, "00 11 70", "00 FF FF"},
        {&RecordMesg::setTemperature, -128.9, "00 80", "00 80"},
        {&RecordMesg::setTemperature, 200, "00 C8", "00 7F"},
        {&RecordMesg::setHeartRate, 0x1p32 + 60, "00 3C", "00 FF"},
        {&RecordMesg::setDistance, 30'000'000, "00 B2 D0 5E 00", "00 B2 D0 5E 00"},
        {&RecordMesg::setDistance, -1, "00 FF FF FF 9C", "00 FF FF FF FF"},
    };
    for (const auto& [set, value, wrapped, checked] : cases) {
        RecordMesg record;
        (record.*set)(value);
        EXPECT_EQ(written(record), wrapped) << value;
        // The value is set once more after the switch, so both the conversion and the writing
        // happen under the new mode.
        record.outOfRange = OutOfRange::Invalidate;
        (record.*set)(value);
        EXPECT_EQ(written(record), checked) << value;
    }
}

TEST(FitMesg, OnlyLocalNumbersUpTo15AreTaken)
{
    Mesg mesg;
    // The local number fills the low four bits of the header byte, so 15 is the largest. A message
    // without fields writes that byte alone.
    mesg.setLocalNum(15);
    EXPECT_EQ(failureOf([&] { mesg.setLocalNum(16); }),
              u"1800000 FitEncoding:  Invalid local message number 16.  Local message number must be < 16."_s);
    EXPECT_THROW(mesg.setLocalNum(-1), FitRuntimeException);
    EXPECT_EQ(written(mesg), "0F");
}

TEST(FitMesg, TakesOverTheFieldsOfAMessageOfItsOwnKindOnly)
{
    RecordMesg record;
    record.setHeartRate(100);
    RecordMesg other;
    other.setCadence(80);
    other.setHeartRate(120);
    LapMesg lap;
    lap.setTotalCalories(5);

    // The heart rate is replaced in place by 120 (78) and the cadence of 80 (50) is appended. The
    // lap has another message number, so its calories are not taken over.
    record.setFields(other);
    record.setFields(lap);
    EXPECT_EQ(written(record), "00 78 50");
}

TEST(FitDefinition, SupportsAMessageThatNeedsNoMoreRoomThanItDeclares)
{
    FileIdMesg fileId;
    fileId.setProductName(u"abc"_s);
    const MesgDefinition definition(fileId);
    const auto supportsAfter = [&](const auto& change) {
        FileIdMesg changed = fileId;
        // Every change works on a fresh copy, so no case builds on the one before.
        change(changed);
        return definition.supports(changed);
    };

    // "abc" declares four bytes with its closing zero. "ab" or no name at all fits into them,
    // "abcd" does not. A field that was not declared, another local number or another message
    // number rules the message out as well.
    EXPECT_TRUE(supportsAfter([](FileIdMesg& mesg) { mesg.setProductName(u"ab"_s); }));
    EXPECT_TRUE(supportsAfter([](FileIdMesg& mesg) { mesg.fields.clear(); }));
    EXPECT_FALSE(supportsAfter([](FileIdMesg& mesg) { mesg.setProductName(u"abcd"_s); }));
    EXPECT_FALSE(supportsAfter([](FileIdMesg& mesg) { mesg.setNumber(1); }));
    EXPECT_FALSE(supportsAfter([](FileIdMesg& mesg) { mesg.setLocalNum(1); }));
    EXPECT_FALSE(supportsAfter([](FileIdMesg& mesg) { mesg.num = 1; }));
}

}  // namespace
}  // namespace kelvo::fit
