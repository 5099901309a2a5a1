#pragma once

#include "fit/FitRuntimeException.h"
#include "fit/Mesg.h"
#include "platform/Bytes.h"
#include "support/Printers.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace kelvo::fit {

inline QByteArray hex(ByteSpan bytes)
{
    return toQByteArray(bytes).toHex(' ').toUpper();
}

/// What `thing.write` appends, in hexadecimal.
template <class... Arguments>
QByteArray written(const auto& thing, Arguments... arguments)
{
    Bytes stream;
    thing.write(stream, arguments...);
    return hex(stream);
}

/// The first raw value of a field; not a number when the field is absent.
inline double stored(const Mesg& mesg, int fieldNum)
{
    const Field* field = mesg.getField(fieldNum);
    return (field != nullptr ? field->values.at(0) : FieldValue()).toNumber();
}

/// The code and the message of the library error that `action` throws.
QString failureOf(const auto& action)
{
    try {
        action();
    } catch (const FitRuntimeException& error) {
        return QString::number(error.code()) + u' ' + error.message();
    }
    return QStringLiteral("no failure");
}

}  // namespace kelvo::fit
