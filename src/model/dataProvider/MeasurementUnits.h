#pragma once

#include "model/dataProvider/OptionList.h"
#include "platform/Text.h"

#include <QString>

// The unit codes that the settings store and the converters take, each with the choices of its picker.

namespace kelvo {

/// The distance unit has no picker: it follows the speed unit.
struct DistanceFormat
{
    static inline const QString KILOMETER = u"kilometer"_s;
    static inline const QString MILE = u"mile"_s;
    static inline const QString METER = u"meter"_s;
    static inline const QString MILLIMETER = u"millimeter"_s;
};

struct SpeedUnit
{
    static inline const QString KILOMETER_PER_HOUR = u"kmh"_s;
    static inline const QString MILES_PER_HOUR = u"mph"_s;
    static inline const QString METER_PER_SECOND = u"ms"_s;
    static inline const QString FEET_PER_SECOND = u"fps"_s;
    static inline const QString SECONDS_PER_KILOMETER = u"s/km"_s;
    static inline const QString SECONDS_PER_MILE = u"s/mile"_s;

    static OptionList getVector();

    /// The `DistanceFormat` code that goes with a speed unit.
    static QString distanceUnitFor(const QString& speedUnit);
};

struct AltitudeUnit
{
    static inline const QString METER = u"meter"_s;
    static inline const QString FEET = u"feet"_s;
    static inline const QString MILLIMETER = u"millimeter"_s;

    static OptionList getVector();
};

struct TemperatureUnit
{
    static inline const QString CELSIUS = u"celsius"_s;
    static inline const QString FAHRENHEIT = u"fahrenheit"_s;

    static OptionList getVector();
};

struct WeightUnit
{
    static inline const QString KG = u"kg"_s;
    static inline const QString LB = u"lb"_s;
    static inline const QString G = u"g"_s;

    static OptionList getVector();
};

}  // namespace kelvo
