#pragma once

#include "core/utils/Numbers.h"
#include "fit/DateTime.h"
#include "fit/Mesg.h"
#include "fit/profile/SettingsTypes.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

/// The kinds of value that the accessors of a field take and give, named in the last column of the profile's tables.
/// `read` gives what a getter returns, `toValue` what a setter stores for its `Argument`.
namespace kelvo::fit::accessors {

/// Where a value lies in a message.
struct Place
{
    int fieldNum = 0;
    int index = 0;
    int subFieldIndex = Field::MAIN;
};

/// A whole number. The setter cuts a fraction toward zero; the getter gives `Mesg::NO_INTEGER` for an absent field.
struct Int
{
    using Argument = double;

    static FieldValue toValue(const Mesg& mesg, double value)
    {
        return mesg.outOfRange == OutOfRange::Wrap ? wrapToInteger<std::int32_t>(value) : std::trunc(value);
    }

    static std::int32_t read(const Mesg& mesg, Place at)
    {
        return mesg.getFieldIntegerValue(at.fieldNum, at.index, at.subFieldIndex);
    }
};

/// A real number; not a number for an absent field.
struct Real
{
    using Argument = double;

    static FieldValue toValue(const Mesg& /*mesg*/, double value) { return value; }

    static double read(const Mesg& mesg, Place at)
    {
        return mesg.getFieldDoubleValue(at.fieldNum, at.index, at.subFieldIndex);
    }
};

/// A whole number whose getter cuts a stored fraction off and gives 0 for an absent field.
struct CutInt : Int
{
    static std::int32_t read(const Mesg& mesg, Place at) { return wrapToInteger<std::int32_t>(Real::read(mesg, at)); }
};

struct Text
{
    using Argument = const QString&;

    static FieldValue toValue(const Mesg& /*mesg*/, const QString& value) { return value; }

    static std::optional<QString> read(const Mesg& mesg, Place at)
    {
        return mesg.getFieldStringValue(at.fieldNum, at.index, at.subFieldIndex);
    }
};

struct Time
{
    using Argument = DateTime;

    static FieldValue toValue(const Mesg& /*mesg*/, DateTime value) { return value.getTimestamp(); }
    static std::optional<DateTime> read(const Mesg& mesg, Place at)
    {
        return mesg.timestampToDateTime(Real::read(mesg, at));
    }
};

/// A constant of one of the profile's types.
template <class Type>
struct Enum
{
    using Argument = Type;

    static FieldValue toValue(const Mesg& /*mesg*/, Type value) { return value.getValue(); }

    static std::optional<Type> read(const Mesg& mesg, Place at)
    {
        const std::int32_t number = Int::read(mesg, at);
        if (number == Mesg::NO_INTEGER)
            return std::nullopt;
        return Type::getByValue(static_cast<std::uint32_t>(number));
    }
};

/// A `FITBool` whose setter takes a plain truth value.
struct Flag : Enum<FITBool>
{
    using Argument = bool;

    static FieldValue toValue(const Mesg& /*mesg*/, bool value) { return value ? 1 : 0; }
};

template <class Kind>
using Result = decltype(Kind::read(std::declval<const Mesg&>(), {}));

template <class Kind>
void store(Mesg& mesg, Place at, typename Kind::Argument value)
{
    mesg.setFieldValue(at.fieldNum, at.index, Kind::toValue(mesg, value), at.subFieldIndex);
}

}  // namespace kelvo::fit::accessors
