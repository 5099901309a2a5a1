/*
 * Pins how a field turns values into stored numbers and then into bytes. setValue applies offset
 * and scale and cuts a scaled result, while an unscaled value stays as given until write rounds it
 * and fits it to the base type. Reading undoes scale and offset, and indices outside the array
 * read as absent. The later tests cover padding to a declared size and the fields that must be
 * refused.
 */
#include "fit/Field.h"

#include "FitTesting.h"
#include "fit/FieldDefinition.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelvo::fit {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

Field fieldOf(int type, double scale = 1, double offset = 0)
{
    return {u"test"_s, 0, type, scale, offset, {}};
}

TEST(FitField, AScaledValueIsCutTowardZeroAndAnUnscaledOneKept)
{
    // Stored is (value + offset) * scale, cut: (100.25 + 500) * 5 = 3001.25 gives 3001, and
    // (-500.3 + 500) * 5 = -1.5 gives -1. Reading goes back through 3001 / 5 - 500 = 100.2.
    Field altitude = fieldOf(Fit::BASE_TYPE_UINT16, 5, 500);
    altitude.setValue(0, 100.25);
    altitude.setValue(1, -500.3);
    altitude.setValue(2, NAN);
    altitude.setValue(3, INFINITE);
    EXPECT_EQ(altitude.values, (std::vector<FieldValue>{3001, -1, 0, 0}));
    EXPECT_EQ(altitude.getFloatValue(0), 100.2);

    Field plain = fieldOf(Fit::BASE_TYPE_UINT8);
    plain.setValue(0, 85.6);
    EXPECT_EQ(plain.getStringValue(0), u"85.6"_s);
    EXPECT_EQ(plain.getIntegerValue(0), 0);
}

TEST(FitField, TheEmptyTextStoresTheInvalidValueWhichReadsBackUnscaled)
{
    Field field = fieldOf(Fit::BASE_TYPE_UINT16, 100);
    // A null text becomes 65535, the invalid value of the type. It must not be divided by the
    // scale of 100 on reading, or it would pass for 655.35.
    field.setValue(0, QString());
    EXPECT_EQ(field.getStringValue(0), std::nullopt);
    EXPECT_EQ(field.getIntegerValue(0), 65535);

    Field text = fieldOf(Fit::BASE_TYPE_STRING);
    text.setValue(0, {});
    EXPECT_EQ(text.getStringValue(0), u"null"_s);
}

TEST(FitField, GapsAreFilledWithPlaceholdersAndIndicesOutsideReadAsAbsent)
{
    Field field = fieldOf(Fit::BASE_TYPE_UINT8);
    // Setting index 2 of an empty field creates 0 and 1 as well, and these count as real zeros.
    // Index 3 was not created, so it reads as not a number.
    field.setValue(2, 7);
    EXPECT_EQ(written(field), "00 00 07");
    EXPECT_EQ(field.getFloatValue(1), 0);
    EXPECT_TRUE(std::isnan(field.getFloatValue(3)));
    EXPECT_TRUE(std::isnan(field.getFloatValue(-1)));
    EXPECT_THROW(field.setValue(-1, 7), FitRuntimeException);
}

TEST(FitField, ValuesHaveTheByteFormOfTheirType)
{
    // Integers round on writing, so 1000.5 becomes 3E9 (1001). Too large a value may keep its low
    // bytes (70000 is 0x11170, written as 11 70) or become the type's invalid value (256 as SINT8
    // gives 7F).
    const struct
    {
        int type;
        FieldValue value;
        const char* bytes;
    } cases[]{
        {Fit::BASE_TYPE_UINT32, 1000.5, "00 00 03 E9"},
        {Fit::BASE_TYPE_UINT32, 1000.4, "00 00 03 E8"},
        {Fit::BASE_TYPE_UINT32, 1e10, "FF FF FF FF"},
        {Fit::BASE_TYPE_UINT32Z, 1e10, "00 00 00 00"},
        {Fit::BASE_TYPE_SINT32, 2147483647, "7F FF FF FF"},
        {Fit::BASE_TYPE_SINT32, -2, "FF FF FF FE"},
        {Fit::BASE_TYPE_SINT8, -2.5, "FE"},
        {Fit::BASE_TYPE_SINT8, 200, "C8"},
        {Fit::BASE_TYPE_SINT8, 256, "7F"},
        {Fit::BASE_TYPE_UINT16, 70000, "11 70"},
        {Fit::BASE_TYPE_UINT16, {}, "FF FF"},
        {Fit::BASE_TYPE_SINT16, {}, "7F FF"},
        {Fit::BASE_TYPE_SINT16, 65536, "7F FF"},
        {Fit::BASE_TYPE_UINT16Z, {}, "00 00"},
        {Fit::BASE_TYPE_UINT8, NAN, "00"},
        {Fit::BASE_TYPE_UINT8, INFINITE, "FF"},
        {Fit::BASE_TYPE_UINT8, -INFINITE, "00"},
        {Fit::BASE_TYPE_FLOAT32, 1.5, "3F C0 00 00"},
        {Fit::BASE_TYPE_FLOAT32, {}, "FF FF FF FF"},
        {Fit::BASE_TYPE_FLOAT64, -2, "C0 00 00 00 00 00 00 00"},
        {Fit::BASE_TYPE_FLOAT64, QString(), "FF FF FF FF FF FF FF FF"},
        {Fit::BASE_TYPE_STRING, u"é"_s, "C3 A9 00"},
        {Fit::BASE_TYPE_STRING, QString(), "00"},
    };
    for (const auto& [type, value, bytes] : cases) {
        Field field = fieldOf(type);
        field.setValue(0, value);
        EXPECT_EQ(written(field), bytes) << "type " << type << ", value " << value.toNumber();
        EXPECT_EQ(field.getSize(), QByteArray::fromHex(bytes).size());
    }
}

TEST(FitField, IsPaddedToItsDeclaredSize)
{
    FieldDefinition sixBytes;
    sixBytes.setSize(6);
    Field text = fieldOf(Fit::BASE_TYPE_STRING);
    text.setValue(0, u"abc"_s);
    Field numbers = fieldOf(Fit::BASE_TYPE_SINT16);
    numbers.setValue(0, 1);

    // Text is filled up with zero bytes, numbers with their invalid value: six bytes hold three
    // SINT16, here 1 and twice 7FFF.
    EXPECT_EQ(written(text, &sixBytes), "61 62 63 00 00 00");
    EXPECT_EQ(written(numbers, &sixBytes), "00 01 7F FF 7F FF");
}

TEST(FitField, WhatNoDefinitionCanDeclareIsRefused)
{
    Field array = fieldOf(Fit::BASE_TYPE_UINT16);
    // Index 127 makes 128 values of two bytes, 256 in all, one more than a one-byte size can
    // declare.
    array.setValue(127, 1);
    EXPECT_THROW(FieldDefinition{array}, FitRuntimeException);

    Field halfACharacter = fieldOf(Fit::BASE_TYPE_STRING);
    // The emoji takes two UTF-16 units. Half of such a pair has no UTF-8 form, so even asking for
    // the size fails.
    halfACharacter.setValue(0, u"🚲"_s.left(1));
    EXPECT_TRUE(failureOf([&] {
                    halfACharacter.getSize();
                }).startsWith(u"1800001 FITEncoding > Logical Error:  Error while encoding field: test with value "));
}

}  // namespace
}  // namespace kelvo::fit
