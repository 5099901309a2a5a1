/*
 * Checks the table of known messages and the typed classes built on it. The factory looks messages
 * and fields up by number or name and turns a plain message into its typed class, whose accessors
 * then store scaled numbers. One test walks the whole registry and compares written bytes, so a
 * wrong number, type or scale shows up without a test for each message. The others pin unknown
 * lookups, alias numbers, accessors with their own behaviour and the constants of the value types.
 */
#include "FitTesting.h"
#include "fit/Factory.h"
#include "fit/MesgDefinition.h"
#include "fit/MesgNum.h"
#include "fit/messages/AllMesgs.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <type_traits>
#include <typeinfo>

namespace kelvo::fit {
namespace {

TEST(FitRegistry, EveryMessageCanBeMadeFilledAndWritten)
{
    ASSERT_EQ(Factory::mesgs().size(), 44U);
    for (const Mesg* blank : Factory::mesgs()) {
        SCOPED_TRACE(blank->name.toStdString());
        EXPECT_EQ(Factory::createMesg(blank->num).name, blank->name);
        // The inner call finds the message by name, the outer one wraps it in its typed class. A
        // kind missing from the wrapping would fail the typeid check below.
        const std::unique_ptr<Mesg> typed = Factory::createMesg(Factory::createMesg(blank->name));
        Mesg& mesg = *typed;
        EXPECT_NE(typeid(mesg), typeid(Mesg));
        EXPECT_EQ(mesg.num, blank->num);
        EXPECT_EQ(mesg.getNumFields(), 0);

        QByteArray record(1, '\0');
        for (const Field& field : blank->fields) {
            const bool isText = field.type == Fit::BASE_TYPE_STRING;
            // The value undoes scale and offset, so that 1.5 is what gets stored. A scaled field
            // cuts it to 1, a plain one keeps it and rounds to 2 on writing, which is what the
            // expected last byte tells apart.
            mesg.setFieldValue(field.num, 0,
                               isText ? FieldValue(u"x"_s) : FieldValue(1.5 / field.scale - field.offset));
            const int width = Fit::baseTypeSizes.at(field.type & Fit::BASE_TYPE_NUM_MASK);
            const bool isCut = field.scale != 1 || field.offset != 0;
            record += isText ? "x\0"_ba : QByteArray(width - 1, '\0') + (isCut ? '\1' : '\2');
            EXPECT_EQ(mesg.getField(field.name)->num, field.num);
            // The registry's own field must stay empty. If messages shared it, values would leak
            // from one message into the next.
            EXPECT_TRUE(field.values.empty());
        }
        EXPECT_EQ(MesgDefinition(mesg).fieldsLength(), blank->getNumFields());
        EXPECT_EQ(written(mesg), hex(asByteSpan(record)));
    }
}

TEST(FitRegistry, WhatItDoesNotKnowComesBackAsUnknown)
{
    const auto describe = [](const auto& made) { return u"%1 %2"_s.arg(made.name).arg(made.num); };

    // An unknown message number is kept, but a message known just by name gets 65535. An unknown
    // field gets 255 within a known message and keeps its number within an unknown one.
    EXPECT_EQ(describe(Factory::createMesg(999)), u"unknown 999"_s);
    EXPECT_EQ(describe(Factory::createMesg(1983)), u"unknown 1983"_s);
    EXPECT_EQ(describe(Factory::createMesg(u"odd"_s)), u"odd 65535"_s);
    EXPECT_EQ(describe(*Factory::createMesg(Mesg(u"odd"_s, 999))), u"unknown (999) 65535"_s);
    EXPECT_EQ(describe(Factory::createField(MesgNum::RECORD, 99)), u"unknown 255"_s);
    EXPECT_EQ(describe(Factory::createField(999, 7)), u"unknown 7"_s);
    EXPECT_EQ(describe(Factory::createField(u"odd"_s, u"field"_s)), u"field 255"_s);
    // The name of a subfield leads to the field that carries it, here data.
    EXPECT_EQ(describe(Factory::createField(MesgNum::EVENT, u"timer_trigger"_s)), u"data 3"_s);
}

TEST(FitRegistry, ACustomMessageAnswersToItsAliasNumber)
{
    const std::unique_ptr<Mesg> wrapped = Factory::createMesg(Mesg(u"log"_s, 1980));
    auto& log = dynamic_cast<OrvelLogMesg&>(*wrapped);
    log.setWheelSize(2155);
    // The definition keeps the number the message came with: 07 BC is 1980. Field 1 follows with
    // two bytes, the wheel size.
    EXPECT_EQ(written(MesgDefinition(log)), "40 00 01 07 BC 01 01 02 84");

    EXPECT_EQ(Factory::createField(1981, 1).name, u"duration"_s);
    EXPECT_EQ(Factory::createField(1982, 1).name, u"unknown"_s);
    EXPECT_EQ(Factory::createField(1983, 3).name, u"distance"_s);
}

TEST(FitProfile, UnusualScalesAndOffsetsApply)
{
    SessionMesg session;
    session.setAvgLeftPowerPhase(90);
    session.setAavgVam(5.9);
    session.setTimeInHrZone(0, 12.5);
    // stored reads the raw number, before scale and offset are undone.
    EXPECT_EQ(stored(session, 116), 63);
    // 5.9 loses its fraction before it is scaled, giving 5 * 1000 and not 5900.
    EXPECT_EQ(stored(session, 139), 5000);
    EXPECT_EQ(stored(session, 65), 12500);

    BikeProfileMesg bike;
    bike.setCrankLength(172.5);
    // The crank length has an offset of -110 and a scale of 2: (172.5 - 110) * 2 = 125.
    EXPECT_EQ(stored(bike, 19), 125);
    EXPECT_EQ(bike.getCrankLength(), 172.5);

    OrvelBreakMesg pause;
    pause.setMarkerAverageInclineUphill(2.5);
    pause.setMarkerAverageInclineDownhill(2.5);
    EXPECT_EQ(stored(pause, 80), 35000);
    EXPECT_EQ(stored(pause, 82), 25000);
}

TEST(FitProfile, AccessorsThatDepartFromThePattern)
{
    HrZoneMesg zone;
    EXPECT_FALSE(zone.getName());
    zone.setName(u"easy"_s);
    EXPECT_EQ(zone.getName(), u"easy"_s);
    // The field called name and the message's own name are separate, so the setter must leave the
    // latter alone.
    EXPECT_EQ(zone.name, u"hr_zone"_s);

    SdmProfileMesg sensor;
    sensor.setEnabled(false);
    sensor.setSpeedSource(true);
    EXPECT_EQ(sensor.getEnabled(), FITBool::FALSE);
    EXPECT_EQ(sensor.getSpeedSource(), FITBool::TRUE);

    OrvelLogMesg log;
    // An absent wheel size reads as 0, unlike the other whole numbers, which give NO_INTEGER.
    EXPECT_EQ(log.getWheelSize(), 0);
    EXPECT_EQ(log.getHrMax(), Mesg::NO_INTEGER);
    log.settimeUnderZone(1);
    log.setRrideTimeDownhill(2);
    EXPECT_EQ(log.gettimeUnderZone(), 1);
    EXPECT_EQ(log.getRideTimeDownhill(), 2);

    OrvelLapMesg lap;
    // The generic setter keeps the fraction of this field, and the whole-number getter cuts it.
    lap.setFieldValue(2, 0, 12.34);
    EXPECT_EQ(lap.getMarkerTime(), 12);
}

TEST(FitProfile, AnArrayGrowsToTheIndexThatIsSet)
{
    CapabilitiesMesg capabilities;
    // Setting index 2 makes three entries; the first two are placeholders.
    capabilities.setLanguages(2, 7);
    EXPECT_EQ(capabilities.getNumLanguages(), 3);
    EXPECT_EQ(capabilities.getLanguages(2), 7);
    EXPECT_EQ(capabilities.getNumSports(), 0);
}

template <class Type>
void expectConstants(std::size_t count, std::uint32_t numberWithoutConstant)
{
    SCOPED_TRACE(typeid(Type).name());
    // A number must go through getByValue, so that one without a constant cannot slip into the
    // type.
    static_assert(!std::is_constructible_v<Type, std::uint32_t>);
    std::set<std::uint32_t> numbers;
    for (const Type constant : Type::getAllValues()) {
        EXPECT_EQ(Type::getByValue(constant.getValue()), constant);
        numbers.insert(constant.getValue());
    }
    // The set drops repeated numbers, so two constants sharing one would make the count fall
    // short. The count includes INVALID, which has to come last.
    EXPECT_EQ(numbers.size(), count);
    EXPECT_EQ(Type::VALUES.back(), Type::INVALID);
    EXPECT_EQ(Type::getByValue(numberWithoutConstant), Type::INVALID);
}

TEST(FitTypes, ANumberWithoutAConstantLooksUpToInvalid)
{
    expectConstants<FITEvent>(28, 1);
    expectConstants<FITFile>(15, 8);
    expectConstants<Sport>(13, 11);
    // 263 is 7 in its low byte. It must not be taken for the constant 7 by a lookup that cuts the
    // number to eight bits.
    expectConstants<SubSport>(23, 256 + 7);
    expectConstants<ActivityClass>(4, 50);
    expectConstants<Language>(28, 26);
    expectConstants<DisplayPosition>(43, 42);

    FileCapabilitiesMesg capabilities;
    capabilities.setFieldValue(0, 0, 0);
    // The field is present but its number has no constant, so the result is INVALID and not an
    // empty optional.
    EXPECT_EQ(capabilities.getType(), FITFile::INVALID);
}

}  // namespace
}  // namespace kelvo::fit
