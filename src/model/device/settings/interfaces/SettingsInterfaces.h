#pragma once

#include "model/dataProvider/SettingOptions.h"
#include "model/device/AltitudeRange.h"
#include "model/device/PropertyObject.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QString>

// The capability interfaces of the settings. A text setting holds a code of the option list that its comment names.

namespace kelvo {

/// `LanguageUnit`
struct ILanguage : virtual PropertyObject
{
    KELVO_PROPERTY(QString, language, {});
};

/// The one instant that is shown once as a date and once as a clock.
struct IDateTime : virtual PropertyObject
{
    KELVO_PROPERTY(QDateTime, date, scheduler().now());
};

struct IDate : virtual IDateTime
{
};
struct IClock : virtual IDateTime
{
};

/// `SpeedUnit`
struct ISpeedUnit : virtual PropertyObject
{
    KELVO_PROPERTY(QString, speedUnit, {});
};

/// `AltitudeUnit`
struct IAltitudeUnit : virtual PropertyObject
{
    KELVO_PROPERTY(QString, altitudeUnit, {});
};

/// `TemperatureUnit`
struct ITemperatureUnit : virtual PropertyObject
{
    KELVO_PROPERTY(QString, temperatureUnit, {});
};

/// `WeightUnit`
struct IWeightUnit : virtual PropertyObject
{
    KELVO_PROPERTY(QString, weightUnit, {});
};

/// `ClockUnit`
struct IClockMode : virtual PropertyObject
{
    KELVO_PROPERTY(QString, clockMode, {});
};

/// `DateUnit`
struct IDateFormat : virtual PropertyObject
{
    KELVO_PROPERTY(QString, dateFormat, {});
};

/// `TimeZone`; no zone has the initial code.
struct ITimeZone : virtual PropertyObject
{
    KELVO_PROPERTY(int, timeZone, 104);
};

struct ISummerTime : virtual PropertyObject
{
    KELVO_PROPERTY(bool, summerTime, true);
};

struct IAutoPause : virtual PropertyObject
{
    KELVO_PROPERTY(bool, autoPause, true);
};

struct IBeeper : virtual PropertyObject
{
    KELVO_PROPERTY(bool, isBeeperEnabled, true);
};

struct IHeartrateSensor : virtual PropertyObject
{
    KELVO_PROPERTY(bool, isHRSensorEnabled, true);
};

struct ICadenceSensor : virtual PropertyObject
{
    KELVO_PROPERTY(bool, isCadenceSensorEnabled, true);
};

/// `Contrast`
struct IContrast : virtual PropertyObject
{
    static constexpr int CONTRAST_MIN = 0;
    static constexpr int CONTRAST_MAX = 2;

    KELVO_PROPERTY(int, contrast, 2);
    KELVO_PROPERTY(const int, contrastMax, CONTRAST_MAX);
    KELVO_PROPERTY(const int, contrastMin, CONTRAST_MIN);
};

/// `GenderUnit`
struct IGender : virtual PropertyObject
{
    KELVO_PROPERTY(QString, gender, GenderUnit::MALE);
};

/// Years.
struct IAge : virtual PropertyObject
{
    KELVO_PROPERTY(int, age, 30);
    KELVO_PROPERTY(const int, ageMax, 99);
    KELVO_PROPERTY(const int, ageMin, 6);
};

/// Grams.
struct IBodyWeight : virtual PropertyObject
{
    KELVO_PROPERTY(int, bodyWeight, 75'000);
    KELVO_PROPERTY(const int, bodyWeightMax, 199'000);
    KELVO_PROPERTY(const int, bodyWeightMin, 20'000);
};

/// Beats per minute.
struct IHRmax : virtual PropertyObject
{
    KELVO_PROPERTY(int, hrMax, 191);
    KELVO_PROPERTY(const int, hrMaxMax, 240);
    KELVO_PROPERTY(const int, hrMaxMin, 40);
};

/// Beats per minute. The two inner bounds can be set, so that an editor can keep the limits apart.
struct IHeartrateLimits : virtual PropertyObject
{
    KELVO_PROPERTY(int, highLimit, 155);
    KELVO_PROPERTY(const int, highLimitMax, 240);
    KELVO_PROPERTY(int, highLimitMin, 115);
    KELVO_PROPERTY(int, lowLimit, 110);
    KELVO_PROPERTY(int, lowLimitMax, 150);
    KELVO_PROPERTY(const int, lowLimitMin, 40);
};

/// Percent of the maximum heart rate. Each zone ends where the next one starts.
struct IIntensityZones : virtual PropertyObject
{
    KELVO_PROPERTY(double, intensityZone1Start, 60);
    KELVO_PROPERTY(double, intensityZone2Start, 70);
    KELVO_PROPERTY(double, intensityZone3Start, 80);
    KELVO_PROPERTY(double, intensityZone4Start, 90);
    KELVO_PROPERTY(double, intensityZone4End, 100);
    KELVO_PROPERTY(const double, intensityZoneMin, 40);
};

/// `TrainingZone`
struct ITrainingZone : virtual PropertyObject
{
    KELVO_PROPERTY(QString, trainingZone, {});
};

/// Circumference in millimetres.
struct IWheelSize1 : virtual PropertyObject
{
    KELVO_PROPERTY(int, wheelSize1, 2155);
    KELVO_PROPERTY(const int, wheelSize1Max, 3999);
    KELVO_PROPERTY(const int, wheelSize1Min, 100);
};

/// Circumference in millimetres.
struct IWheelSize2 : virtual PropertyObject
{
    KELVO_PROPERTY(int, wheelSize2, 2000);
    KELVO_PROPERTY(const int, wheelSize2Max, 3999);
    KELVO_PROPERTY(const int, wheelSize2Min, 100);
};

/// `WheelsizeUnit`
struct ITireSize1 : virtual PropertyObject
{
    KELVO_PROPERTY(QString, tireSize1, {});
};

/// `WheelsizeUnit`
struct ITireSize2 : virtual PropertyObject
{
    KELVO_PROPERTY(QString, tireSize2, {});
};

/// `WheelSizeSelectionMode`
struct IWheelSize1Mode : virtual PropertyObject
{
    KELVO_PROPERTY(QString, wheelSize1Mode, {});
};

/// `WheelSizeSelectionMode`
struct IWheelSize2Mode : virtual PropertyObject
{
    KELVO_PROPERTY(QString, wheelSize2Mode, {});
};

/// Millimetres, also in the bounds that apply while the user edits in feet.
struct IHomeAltitude1 : virtual PropertyObject
{
    KELVO_PROPERTY(int, homeAltitude1, 300'000);
    KELVO_PROPERTY(const int, homeAltitude1Max, altitudeRange::MAX);
    KELVO_PROPERTY(const int, homeAltitude1MaxFeet, altitudeRange::MAX_FEET);
    KELVO_PROPERTY(const int, homeAltitude1Min, altitudeRange::MIN);
    KELVO_PROPERTY(const int, homeAltitude1MinFeet, altitudeRange::MIN_FEET);
};

/// Millimetres, also in the bounds that apply while the user edits in feet.
struct IHomeAltitude2 : virtual PropertyObject
{
    KELVO_PROPERTY(int, homeAltitude2, 400'000);
    KELVO_PROPERTY(const int, homeAltitude2Max, altitudeRange::MAX);
    KELVO_PROPERTY(const int, homeAltitude2MaxFeet, altitudeRange::MAX_FEET);
    KELVO_PROPERTY(const int, homeAltitude2Min, altitudeRange::MIN);
    KELVO_PROPERTY(const int, homeAltitude2MinFeet, altitudeRange::MIN_FEET);
};

/// The altitude in millimetres and the air pressure in hectopascal.
struct IActualAltitude : virtual PropertyObject
{
    explicit IActualAltitude(bool pressureEditable)
        : airPressureEditable(expose(u"airPressureEditable", &airPressureEditable, pressureEditable))
    {
    }

    KELVO_PROPERTY(int, actualAltitude, 0);
    KELVO_PROPERTY(const int, actualAltitudeMax, altitudeRange::MAX);
    KELVO_PROPERTY(const int, actualAltitudeMaxFeet, altitudeRange::MAX_FEET);
    KELVO_PROPERTY(const int, actualAltitudeMin, altitudeRange::MIN);
    KELVO_PROPERTY(const int, actualAltitudeMinFeet, altitudeRange::MIN_FEET);
    KELVO_PROPERTY(double, actualAirPressure, 1013.2);
    KELVO_PROPERTY(const double, actualAirPressureMax, 1050);
    KELVO_PROPERTY(const double, actualAirPressureMin, 900);
    const bool airPressureEditable;
};

/// `AltitudeReference`
struct IAltitudeReference : virtual PropertyObject
{
    KELVO_PROPERTY(QString, altitudeReference, {});
};

}  // namespace kelvo
