#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The rounding modes of the formatters.
struct NumberBaseRoundType
{
    static inline const QString DOWN = u"down"_s;
    static inline const QString NEAREST = u"nearest"_s;
    static inline const QString UP = u"up"_s;
};

}  // namespace kelvo
