/*
 * Refills the `DataUtils` object that `RunScope` holds from a settings object, so that values are
 * shown in the chosen units. `init` goes through one helper per quantity, and the helpers ask the
 * settings for the interface they need with `as`, because not all settings have each unit. Without
 * that interface a helper leaves its members alone or at defaults. Readers get the same object
 * through `getInstance`, but const, so changes go through `init`.
 */
#include "model/DataUtils.h"

#include "core/language/LanguageManager.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/device/settings/Settings.h"
#include "model/device/settings/interfaces/SettingsInterfaces.h"
#include "platform/RunScope.h"

namespace kelvo {
namespace {

// Swaps the two units. The braces call the converter's constructor, which takes the input unit
// first and the output unit second.
template <typename SomeConverter>
SomeConverter reversed(const SomeConverter& converter)
{
    return {converter.outputFormat, converter.inputFormat};
}

}  // namespace

const DataUtils& DataUtils::getInstance()
{
    return RunScope::instance<DataUtils>();
}

void DataUtils::init(const Settings& settings, const Notifier& notifier)
{
    auto& set = RunScope::instance<DataUtils>();
    set.initDistances(settings);
    set.initDateAndClock(settings);
    set.initAltitude(settings);
    set.initWeight(settings);
    set.trainingTimeUnitString = LanguageManager::getString(u"TRAINING_TIME_UNIT"_s);
    set.heartrateUnitString = LanguageManager::getString(u"UNIT_BPM"_s);
    // Comes last, so that a listener which reads the set from inside the call finds all parts
    // updated.
    if (notifier)
        notifier(CHANGED);
}

void DataUtils::initDistances(const Settings& settings)
{
    distanceUnit = settings.distanceUnit;
    // The converter follows `distanceUnit` while the label below follows `speedUnit`. The two
    // settings must agree, as `SpeedUnit::distanceUnitFor` pairs them, or numbers appear beside
    // the wrong unit.
    distanceConverter = {DistanceFormat::METER, distanceUnit};
    distanceBackConverter = reversed(distanceConverter);
    distanceFormatter = {};
    wheelsizeConverter = wheelsizeBackConverter = {};
    wheelsizeFormatter = {};

    const auto* speed = settings.as<ISpeedUnit>();
    if (!speed)
        return;
    if (speed->speedUnit == SpeedUnit::KILOMETER_PER_HOUR) {
        distanceUnitString = LanguageManager::getString(u"UNIT_KM"_s);
        // Input and output are now both millimetres, so the converter hands values through
        // unchanged. In the miles branch it keeps its default of millimetres to inches: 2000 mm
        // become about 78.74.
        wheelsizeConverter.outputFormat = WheelsizeUnit::MILLIMETERS;
        wheelsizeFormatter.fractionalDigits = 0;
        wheelsizeUnitString = LanguageManager::getString(u"UNIT_MILLIMETER"_s);
    } else if (speed->speedUnit == SpeedUnit::MILES_PER_HOUR) {
        distanceUnitString = LanguageManager::getString(u"UNIT_MI"_s);
        distanceFormatter.formatString = u"K.MM"_s;
        wheelsizeFormatter.fractionalDigits = 1;
        wheelsizeFormatter.decimalSeparator = u"."_s;
        wheelsizeUnitString = LanguageManager::getString(u"UNIT_INCH"_s);
    }
    // Must follow the branches, since the one for km/h changes the output unit that is swapped
    // here.
    wheelsizeBackConverter = reversed(wheelsizeConverter);
}

void DataUtils::initDateAndClock(const Settings& settings)
{
    if (const auto* date = settings.as<IDateFormat>()) {
        dateFormat = date->dateFormat;
        // Anything but the European code selects the US format, and below anything but the 24-hour
        // code the 12-hour clock.
        dateFormatter.formatString =
            dateFormat == DateFormat::EUROPEAN ? DateFormatterMx::EU_FORMAT : DateFormatterMx::US_FORMAT;
    }
    if (const auto* clock = settings.as<IClockMode>()) {
        clockMode = clock->clockMode;
        clockFormatter.formatString =
            clockMode == ClockUnit::CLOCK_24H ? DateFormatterMx::CLOCK_24 : DateFormatterMx::CLOCK_12;
    }
}

void DataUtils::initAltitude(const Settings& settings)
{
    altitudeConverter = altitudeBackConverter = {};
    altitudeFormatter = {};
    if (const auto* altitude = settings.as<IAltitudeUnit>()) {
        altitudeConverter = {AltitudeUnit::MILLIMETER, altitude->altitudeUnit};
        altitudeBackConverter = reversed(altitudeConverter);
        altitudeFormatter.outputFeed = altitude->altitudeUnit == AltitudeUnit::FEET;
    }
    // Asks the converter, not the settings, so that there is an answer without an altitude unit
    // too: the default converter leads to feet, which gives the label for feet.
    const bool inMetres = altitudeConverter.outputFormat == AltitudeUnit::METER;
    altitudeUnitString = LanguageManager::getString(inMetres ? u"UNIT_METER"_s : u"UNIT_FEET"_s);
}

void DataUtils::initWeight(const Settings& settings)
{
    weightConverter = {WeightUnit::G, WeightUnit::LB};
    weightBackConverter = {};
    if (const auto* weight = settings.as<IWeightUnit>()) {
        // Any code other than `KG` counts as pounds, for the converter and the label alike.
        const bool inKilograms = weight->weightUnit == WeightUnit::KG;
        weightConverter.outputFormat = inKilograms ? WeightUnit::KG : WeightUnit::LB;
        weightBackConverter = reversed(weightConverter);
        weightUnitString = LanguageManager::getString(inKilograms ? u"UNIT_KG"_s : u"UNIT_LB"_s);
    }
}

}  // namespace kelvo
