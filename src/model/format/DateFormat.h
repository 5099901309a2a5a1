#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The date format codes of the settings, and their patterns for `DateFormatterMx`.
struct DateFormat
{
    static inline const QString EUROPEAN = u"eu"_s;
    static inline const QString AMERICAN = u"us"_s;
    static inline const QString EUROPEAN_FORMAT = u"DD.MM.YYYY"_s;
    static inline const QString AMERICAN_FORMAT = u"MM/DD/YYYY"_s;
};

}  // namespace kelvo
