#include "frontend/screens/deviceSettings/EditorTable.h"

#include "model/DataUtils.h"
#include "model/dataProvider/LanguageOptions.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/NumberUnit.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/dataProvider/WheelsizeUnit.h"
#include "model/device/Unit.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/Totals.h"
#include "platform/Text.h"

#include <utility>

namespace kelvo {

namespace {

using Options = std::function<OptionList(const Settings&)>;

constexpr double GRAMS_PER_KILOGRAM = 1000;

bool always(const Settings& /*settings*/)
{
    return true;
}

/// Any one of the capabilities is enough.
template <typename... Capabilities>
bool offers(const Settings& settings)
{
    return (settings.offers<Capabilities>() || ...);
}

template <typename Capability>
bool counts(const Settings& settings)
{
    const auto unit = settings.unit.lock();
    return unit && unit->currentTotals && unit->currentTotals->offers<Capability>();
}

bool offersAirPressure(const Settings& settings)
{
    const auto* altitude = settings.as<IActualAltitude>();
    return altitude && altitude->airPressureEditable;
}

/// The choices of one of the model's option lists.
template <typename List>
OptionList all(const Settings& /*settings*/)
{
    return List::getVector();
}

/// The same for a list that depends on the unit.
template <typename List>
OptionList ofUnit(const Settings& settings)
{
    const auto unit = settings.unit.lock();
    return unit ? List::getVector(*unit).value_or(OptionList()) : OptionList();
}

OptionList languages(const Settings& settings)
{
    return settings.offers<SettingsR41WLX>() ? LanguageUnit::getDeviceVectorR41() : LanguageUnit::getDeviceVectorR9();
}

OptionList tireSizes(const Settings& /*settings*/)
{
    return WheelsizeUnit::getTireSizeVector();
}

OptionList ages(const Settings& settings)
{
    const auto* age = settings.as<IAge>();
    return NumberUnit::getVector(age->ageMin, age->ageMax);
}

OptionList getBodyWeightDataProvider(const Settings& settings)
{
    const DataUtils& display = DataUtils::getInstance();
    const auto* weight = settings.as<IBodyWeight>();
    const bool inPounds = settings.property(u"weightUnit").toString() == WeightUnit::LB;
    return NumberUnit::getVector(weight->bodyWeightMin, weight->bodyWeightMax, u' ' + display.weightUnitString,
                                 inPounds ? WeightConverter::LB_TO_G : GRAMS_PER_KILOGRAM, display.weightConverter,
                                 display.weightFormatter);
}

Options heartRates(QString property)
{
    return [property = std::move(property)](const Settings& settings) {
        return NumberUnit::getVector(settings.property(property + u"Min"_s).toDouble(),
                                     settings.property(property + u"Max"_s).toDouble(),
                                     u' ' + DataUtils::getInstance().heartrateUnitString);
    };
}

std::vector<EditorDefinition> editorTable(const Settings& settings)
{
    using enum EditorDefinition::Kind;
    // A total of bike 1 names the bike only where there is a second one.
    const auto bike1 = [&settings](bool (*hasSecond)(const Settings&), const QString& titleKey) -> QString {
        return hasSecond(settings) ? titleKey + u"_1"_s : titleKey;
    };

    // clang-format off
    return {
        {offers<ILanguage>, Picker, u"EDITOR_LANGUAGE"_s, u"language"_s, languages},
        {offers<IDate>, Date, u"EDITOR_DATE"_s, u"date"_s},
        {offers<IClock>, Clock, u"EDITOR_CLOCK"_s, u"date"_s},
        {offers<ITimeZone>, Picker, u"EDITOR_TIME_ZONE"_s, u"timeZone"_s, ofUnit<TimeZone>},
        {offers<ISummerTime>, Switch, u"EDITOR_SUMMER_TIME"_s, u"summerTime"_s},

        {always, Category, u"EDITOR_CATEGORY_DIMENSIONS"_s},
        {offers<ISpeedUnit>, Picker, u"EDITOR_SPEED"_s, u"speedUnit"_s, all<SpeedUnit>},
        {offers<IAltitudeUnit>, Picker, u"EDITOR_ALTITUDE"_s, u"altitudeUnit"_s, all<AltitudeUnit>},
        {offers<ITemperatureUnit>, Picker, u"EDITOR_TEMPERATURE"_s, u"temperatureUnit"_s, all<TemperatureUnit>},
        {offers<IWeightUnit>, Picker, u"EDITOR_WEIGHT"_s, u"weightUnit"_s, all<WeightUnit>},
        {offers<IClockMode>, Picker, u"EDITOR_CLOCK"_s, u"clockMode"_s, all<ClockUnit>},
        {offers<IDateFormat>, Picker, u"EDITOR_DATE"_s, u"dateFormat"_s, all<DateUnit>},

        {offers<IWheelSize1>, Category, u"EDITOR_CATEGORY_WHEELSIZE"_s},
        {offers<IWheelSize1>, Picker, u"EDITOR_WHEELSIZE_1"_s, u"tireSize1"_s, tireSizes},
        {offers<IWheelSize1>, WheelSize, u"EDITOR_WHEELSIZE_1_MANUALLY"_s, u"wheelSize1"_s},
        {offers<IWheelSize2>, Picker, u"EDITOR_WHEELSIZE_2"_s, u"tireSize2"_s, tireSizes},
        {offers<IWheelSize2>, WheelSize, u"EDITOR_WHEELSIZE_2_MANUALLY"_s, u"wheelSize2"_s},

        {offers<IAge, IBodyWeight, IGender, IHRmax>, Category, u"EDITOR_CATEGORY_MY_DATA"_s},
        {offers<IAge>, Picker, u"EDITOR_AGE"_s, u"age"_s, ages},
        {offers<IBodyWeight>, Picker, u"EDITOR_BODY_WEIGHT"_s, u"bodyWeight"_s, getBodyWeightDataProvider},
        {offers<IGender>, Picker, u"EDITOR_GENDER"_s, u"gender"_s, all<GenderUnit>},
        {offers<IHRmax>, Picker, u"EDITOR_HR_MAX"_s, u"hrMax"_s, heartRates(u"hrMax"_s)},
        {offers<IHeartrateLimits>, Picker, u"EDITOR_LOW_LIMIT"_s, u"lowLimit"_s, heartRates(u"lowLimit"_s)},
        {offers<IHeartrateLimits>, Picker, u"EDITOR_HIGH_LIMIT"_s, u"highLimit"_s, heartRates(u"highLimit"_s)},

        {offers<IHeartrateSensor, ICadenceSensor>, Category, u"EDITOR_CATEGORY_SENSOR"_s},
        {offers<IHeartrateSensor>, Switch, u"EDITOR_HEARTRATE_SENSOR"_s, u"isHRSensorEnabled"_s},
        {offers<ICadenceSensor>, Switch, u"EDITOR_CADENCE_SENSOR"_s, u"isCadenceSensorEnabled"_s},

        {offers<IIntensityZones>, Category, u"EDITOR_CATEGORY_INTENSITY_ZONES"_s},
        {offers<IIntensityZones>, Zone, u"EDITOR_INTENSITY_ZONE_1"_s, u"intensityZone1Start"_s},
        {offers<IIntensityZones>, Zone, u"EDITOR_INTENSITY_ZONE_2"_s, u"intensityZone2Start"_s},
        {offers<IIntensityZones>, Zone, u"EDITOR_INTENSITY_ZONE_3"_s, u"intensityZone3Start"_s},
        {offers<IIntensityZones>, Zone, u"EDITOR_INTENSITY_ZONE_4"_s, u"intensityZone4Start"_s},

        {offers<IHomeAltitude1, IHomeAltitude2>, Category, u"EDITOR_CATEGORY_HOME_ALTITUDE"_s},
        {offers<IHomeAltitude1>, Altitude, u"EDITOR_HOME_ALTITUDE_1"_s, u"homeAltitude1"_s},
        {offers<IHomeAltitude1>, Altitude, u"EDITOR_HOME_ALTITUDE_2"_s, u"homeAltitude2"_s},

        {offers<IActualAltitude>, Category, u"EDITOR_CATEGORY_ACTUAL_ALTITUDE"_s},
        {offers<IActualAltitude>, Altitude, u"EDITOR_ACTUAL_ALTITUDE"_s, u"actualAltitude"_s},
        {offersAirPressure, AirPressure, u"EDITOR_ACTUAL_AIR_PRESSURE"_s, u"actualAirPressure"_s},
        {offers<IAltitudeReference>, Picker, u"EDITOR_ALTITUDE_REFERENCE"_s, u"altitudeReference"_s,
         all<AltitudeReference>},

        {always, Category, u"EDITOR_CATEGORY_OTHER"_s},
        {offers<IAutoPause>, Switch, u"EDITOR_AUTO_PAUSE"_s, u"autoPause"_s},
        {offers<IBeeper>, Switch, u"EDITOR_BEEPER"_s, u"isBeeperEnabled"_s},
        {offers<IContrast>, Picker, u"EDITOR_CONTRAST"_s, u"contrast"_s, ofUnit<Contrast>},

        {always, Category, u"EDITOR_CATEGORY_TOTALS"_s},
        {counts<ITotalDistance1>, TotalDistance, bike1(counts<ITotalDistance2>, u"TOTAL_DISTANCE"_s),
         u"totalDistance1"_s},
        {counts<ITotalDistance2>, TotalDistance, u"TOTAL_DISTANCE_2"_s, u"totalDistance2"_s},
        {counts<ITotalTrainingTime1>, TotalDuration, bike1(counts<ITotalTrainingTime2>, u"TOTAL_TIME"_s),
         u"totalTrainingTime1"_s},
        {counts<ITotalTrainingTime2>, TotalDuration, u"TOTAL_TIME_2"_s, u"totalTrainingTime2"_s},
        {counts<ITotalAltiUp1>, TotalClimb, bike1(counts<ITotalAltiUp2>, u"TOTAL_ALTI_UP"_s),
         u"totalAltiUp1"_s},
        {counts<ITotalAltiUp2>, TotalClimb, u"TOTAL_ALTI_UP_2"_s, u"totalAltiUp2"_s},
        {counts<ITotalAltiDown1>, TotalClimb, bike1(counts<ITotalAltiDown2>, u"TOTAL_ALTI_DOWN"_s),
         u"totalAltiDown1"_s},
        {counts<ITotalAltiDown2>, TotalClimb, u"TOTAL_ALTI_DOWN_2"_s, u"totalAltiDown2"_s},
        {counts<IMaximumAltitude1>, MaximumAltitude, bike1(counts<IMaximumAltitude2>, u"MAXIMUM_ALTITUDE"_s),
         u"maximumAltitude1"_s},
        {counts<IMaximumAltitude2>, MaximumAltitude, u"MAXIMUM_ALTITUDE_2"_s, u"maximumAltitude2"_s},
        {counts<ITotalDistanceUp1>, TotalDistance, bike1(counts<ITotalDistanceUp2>, u"TOTAL_DISTANCE_UP"_s),
         u"totalDistanceUp1"_s},
        {counts<ITotalDistanceUp2>, TotalDistance, u"TOTAL_DISTANCE_UP_2"_s, u"totalDistanceUp2"_s},
        {counts<ITotalDistanceDown1>, TotalDistance, bike1(counts<ITotalDistanceDown2>, u"TOTAL_DISTANCE_DOWN"_s),
         u"totalDistanceDown1"_s},
        {counts<ITotalDistanceDown2>, TotalDistance, u"TOTAL_DISTANCE_DOWN_2"_s, u"totalDistanceDown2"_s},
        {counts<ITotalCal1>, TotalCalories, bike1(counts<ITotalCal2>, u"TOTAL_CALORIES"_s),
         u"totalCal1"_s},
        {counts<ITotalCal2>, TotalCalories, u"TOTAL_CALORIES_2"_s, u"totalCal2"_s},
    };
    // clang-format on
}

}  // namespace

std::vector<EditorDefinition> editorsFor(const Settings& settings)
{
    std::vector<EditorDefinition> lines = editorTable(settings);
    std::erase_if(lines, [&settings](const EditorDefinition& line) { return !line.isShown(settings); });
    return lines;
}

}  // namespace kelvo
