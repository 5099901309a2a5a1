#pragma once

#include "fit/FieldValue.h"
#include "platform/Bytes.h"

#include <cstdint>

namespace kelvo::fit {

/// The limits of one of the eleven integer base types.
struct IntegerType
{
    double lowest;
    double highest;
    double invalid;
    /// A value above this is written as invalid. One between `highest` and this is written as its low bits.
    double cutOff;
};

/// Null for the string type and the two real types.
const IntegerType* findIntegerType(int baseType);

/// The bytes of one value of the type; for a string, of one byte of text.
int widthOf(int baseType);

/// Appends the low `width` bytes of `bits`, the most significant first.
void writeBigEndian(Bytes& stream, std::uint64_t bits, int width);

/// Appends the byte form that `value` has in a field of the given base type.
void writeValue(Bytes& stream, int baseType, const FieldValue& value);

/// Appends invalid values of the type until `size` bytes are filled.
void writePadding(Bytes& stream, int baseType, int size);

}  // namespace kelvo::fit
