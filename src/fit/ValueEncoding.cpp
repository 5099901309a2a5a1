/*
 * Turns field values into the bytes of a FIT record. writeValue() sends strings out directly; for
 * other types it takes the bits from integerBits() or realBits(), depending on whether
 * findIntegerType() knows the type, and writeBigEndian() emits as many bytes as widthOf() gives.
 * writePadding() goes the same way with empty values.
 */
#include "fit/ValueEncoding.h"

#include "core/utils/Numbers.h"
#include "fit/Fit.h"

#include <QByteArray>

#include <bit>
#include <limits>

namespace kelvo::fit {
namespace {

// The cut-off is given apart from the limits because it can lie above the highest value: SINT8
// ends at 127 but cuts off at 255.
template <class Integer>
constexpr IntegerType integerType(Integer invalid, double cutOff)
{
    return {.lowest = std::numeric_limits<Integer>::lowest(),
            .highest = std::numeric_limits<Integer>::max(),
            .invalid = static_cast<double>(invalid),
            .cutOff = cutOff};
}

constexpr IntegerType ENUM = integerType(Fit::ENUM_INVALID, 0xFF);
constexpr IntegerType BYTE = integerType(Fit::BYTE_INVALID, 0xFF);
constexpr IntegerType SINT8 = integerType(Fit::SINT8_INVALID, 0xFF);
constexpr IntegerType UINT8 = integerType(Fit::UINT8_INVALID, 0xFF);
constexpr IntegerType UINT8Z = integerType(Fit::UINT8Z_INVALID, 0xFF);
constexpr IntegerType SINT16 = integerType(Fit::SINT16_INVALID, 0xFFFF);
constexpr IntegerType UINT16 = integerType(Fit::UINT16_INVALID, 0xFFFF'FFFF);
constexpr IntegerType UINT16Z = integerType(Fit::UINT16Z_INVALID, 0xFFFF'FFFF);
constexpr IntegerType SINT32 = integerType(Fit::SINT32_INVALID, 0xFFFF'FFFF);
constexpr IntegerType UINT32 = integerType(Fit::UINT32_INVALID, 0xFFFF'FFFF);
constexpr IntegerType UINT32Z = integerType(Fit::UINT32Z_INVALID, 0xFFFF'FFFF);

// For UINT8, 300 exceeds the cut-off 255 and becomes the invalid value. For UINT16, 70000 stays
// below the cut-off, and writeBigEndian() later keeps its low 16 bits, 4464.
std::uint32_t integerBits(const IntegerType& type, const FieldValue& value)
{
    const double number = value.isNone() ? type.invalid : value.toNumber();
    return wrapToInteger<std::uint32_t>(number > type.cutOff ? type.invalid : roundHalfUp(number));
}

std::uint64_t realBits(int baseType, const FieldValue& value)
{
    // The value is narrowed to float before its bits are taken, since half of a double's pattern
    // is no float: 1.0 gives 3F800000.
    if (baseType == Fit::BASE_TYPE_FLOAT32) {
        return value.isNone() ? Fit::FLOAT32_INVALID
                              : std::bit_cast<std::uint32_t>(static_cast<float>(value.toNumber()));
    }
    return value.isNone() ? Fit::FLOAT64_INVALID : std::bit_cast<std::uint64_t>(value.toNumber());
}

}  // namespace

const IntegerType* findIntegerType(int baseType)
{
    switch (baseType) {
    case Fit::BASE_TYPE_ENUM:
        return &ENUM;
    case Fit::BASE_TYPE_BYTE:
        return &BYTE;
    case Fit::BASE_TYPE_SINT8:
        return &SINT8;
    case Fit::BASE_TYPE_UINT8:
        return &UINT8;
    case Fit::BASE_TYPE_UINT8Z:
        return &UINT8Z;
    case Fit::BASE_TYPE_SINT16:
        return &SINT16;
    case Fit::BASE_TYPE_UINT16:
        return &UINT16;
    case Fit::BASE_TYPE_UINT16Z:
        return &UINT16Z;
    case Fit::BASE_TYPE_SINT32:
        return &SINT32;
    case Fit::BASE_TYPE_UINT32:
        return &UINT32;
    case Fit::BASE_TYPE_UINT32Z:
        return &UINT32Z;
    default:
        return nullptr;
    }
}

int widthOf(int baseType)
{
    return Fit::baseTypeSizes.at(static_cast<std::size_t>(baseType & Fit::BASE_TYPE_NUM_MASK));
}

void writeBigEndian(Bytes& stream, std::uint64_t bits, int width)
{
    // With width 2, 0x1170 gives 11 at shift 8 and 70 at shift 0; higher bits are lost in the
    // cast.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        stream.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void writeValue(Bytes& stream, int baseType, const FieldValue& value)
{
    if (baseType == Fit::BASE_TYPE_STRING) {
        // The length counts UTF-8 bytes, not characters: "é" becomes C3 A9 and then the closing
        // zero.
        const QByteArray text = value.toText().toUtf8();
        stream.insert(stream.end(), text.begin(), text.end());
        stream.push_back(0);
        return;
    }
    const IntegerType* integer = findIntegerType(baseType);
    writeBigEndian(stream, integer != nullptr ? integerBits(*integer, value) : realBits(baseType, value),
                   widthOf(baseType));
}

void writePadding(Bytes& stream, int baseType, int size)
{
    // Whole values are written, so the size must be a multiple of the width: 6 bytes of a two-byte
    // type take three.
    for (int left = size; left > 0; left -= widthOf(baseType))
        writeValue(stream, baseType, {});
}

}  // namespace kelvo::fit
