#pragma once

#include "platform/Text.h"

#include <QString>

#include <exception>
#include <utility>

namespace kelvo {

/// Ends the decoding of a GPS log. It never leaves the codec.
class DecodeError : public std::exception
{
public:
    static inline const QString WRONG_CHECKSUM = u"wrong checksum"_s;

    explicit DecodeError(QString text = {}, int errorId = 0) : message(std::move(text)), id(errorId) {}

    QString message;
    int id;
};

}  // namespace kelvo
