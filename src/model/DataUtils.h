#pragma once

#include "model/converter/AltitudeConverter.h"
#include "model/converter/DistanceConverter.h"
#include "model/converter/SpeedConverter.h"
#include "model/converter/WeightConverter.h"
#include "model/converter/WheelsizeConverter.h"
#include "model/formatter/AltitudeFormatter.h"
#include "model/formatter/CadenceFormatter.h"
#include "model/formatter/DateFormatterMx.h"
#include "model/formatter/DistanceFormatter.h"
#include "model/formatter/NumberFormatter.h"
#include "model/formatter/TimeFormatter.h"
#include "model/formatter/WheelsizeFormatter.h"
#include "platform/Text.h"

#include <QString>

#include <functional>

namespace kelvo {

class Settings;

/// The display set: the converters, formatters and unit labels with which the whole app shows and edits values in the
/// units chosen on the cycle computer. A converter leads from the model's internal unit to the user's, its back
/// converter the other way.
///
/// The members are values and usable from the start; only the texts are empty until the first `init`. A copy of one,
/// such as a `ConvertFunction` or `FormatFunction` made from it, stays as it was through later calls of `init`.
class DataUtils
{
public:
    using Notifier = std::function<void(const QString& type)>;

    static inline const QString CHANGED = u"changedEvent"_s;

    static const DataUtils& getInstance();

    /// Follows the settings and the current language, then calls the notifier with `CHANGED`.
    static void init(const Settings& settings, const Notifier& notifier = {});

    QString distanceUnit;
    DistanceConverter distanceConverter{DistanceFormat::METER, DistanceFormat::KILOMETER};
    DistanceConverter distanceBackConverter{DistanceFormat::KILOMETER, DistanceFormat::METER};
    DistanceFormatter distanceFormatter;
    NumberFormatter distanceTotalsFormatter = NumberFormatter::grouped(0);
    QString distanceUnitString;

    SpeedConverter speedConverter;

    TimeFormatter timeFormatterHHMMSS;
    TimeFormatter timeFormatterHHMM{u"HH:MM"_s};
    QString trainingTimeUnitString;

    WheelsizeConverter wheelsizeConverter;
    WheelsizeConverter wheelsizeBackConverter{WheelsizeUnit::INCH, WheelsizeUnit::MILLIMETERS};
    WheelsizeFormatter wheelsizeFormatter;
    QString wheelsizeUnitString;

    QString dateFormat;
    DateFormatterMx dateFormatter;
    QString clockMode;
    DateFormatterMx clockFormatter{DateFormatterMx::CLOCK_24};

    AltitudeConverter altitudeConverter{AltitudeUnit::MILLIMETER, AltitudeUnit::METER};
    AltitudeConverter altitudeBackConverter{AltitudeUnit::METER, AltitudeUnit::MILLIMETER};
    AltitudeFormatter altitudeFormatter;
    QString altitudeUnitString;

    WeightConverter weightConverter{WeightUnit::G, WeightUnit::KG};
    WeightConverter weightBackConverter{WeightUnit::KG, WeightUnit::G};
    NumberFormatter weightFormatter = NumberFormatter::ungrouped(0);
    QString weightUnitString;

    NumberFormatter airPressureFormatter = NumberFormatter::grouped(1);
    NumberFormatter caloriesFormatter = NumberFormatter::grouped(0);
    CadenceFormatter cadenceFormatter;
    QString heartrateUnitString;

private:
    void initDistances(const Settings& settings);
    void initDateAndClock(const Settings& settings);
    void initAltitude(const Settings& settings);
    void initWeight(const Settings& settings);
};

}  // namespace kelvo
