#pragma once

#include <QString>

#include <concepts>
#include <cstdint>

namespace kelvo {

/// The flat record of training values that a log, its samples and its marks have in common. A value exists when its
/// `…Defined` flag is set, whatever it holds: a temperature of 0 may be a measurement.
struct DataDefinition
{
    /// The pace of a speed in metres per second, in whole seconds per kilometre or mile as the display set has it.
    static double calculateSpeedTime(double metresPerSecond);
    /// The slowest pace, which standing still counts as.
    static int speedTimeMaximum();
    /// Kilometres per distance unit.
    static double speedTimeFactor();

    /// Records hold their values themselves, so the copy shares nothing with its source.
    template <std::derived_from<DataDefinition> Record>
    static Record copy(const Record& record)
    {
        return record;
    }

    /// Identifies a log across runs. Empty for entries and markers.
    QString GUID;

    // Times, in hundredths of a second. `trainingTime` is the span that the record covers, `trainingTimeAbsolute`
    // counts from the start of the log.
    double trainingTime = 0;
    double trainingTimeAbsolute = 0;
    double trainingTimeUphill = 0;
    double trainingTimeDownhill = 0;

    // Distances in metres, relative and absolute like the times.
    double distance = 0;
    double distanceAbsolute = 0;

    // Metres per second, but the pace `speedTime` is seconds per kilometre or mile.
    double speed = 0;
    double averageSpeed = 0;
    double minimumSpeed = 0;
    double maximumSpeed = 0;
    double speedTime = 0;

    // Altitudes, climb and descent, in millimetres.
    double altitude = 0;
    double averageAltitude = 0;
    double minimumAltitude = 0;
    double maximumAltitude = 0;
    double altitudeUphill = 0;
    double altitudeDownhill = 0;

    // Percent grade.
    double incline = 0;
    double minimumIncline = 0;
    double averageInclineUphill = 0;
    double maximumInclineUphill = 0;
    double averageInclineDownhill = 0;
    double maximumInclineDownhill = 0;

    // Degrees Celsius.
    double temperature = 0;
    double averageTemperature = 0;
    double minimumTemperature = 0;
    double maximumTemperature = 0;

    // Per minute.
    double heartrate = 0;
    double averageHeartrate = 0;
    double minimumHeartrate = 0;
    double maximumHeartrate = 0;
    double cadence = 0;
    double averageCadence = 0;
    double maximumCadence = 0;
    double steps = 0;

    // Kilocalories and watts.
    double calories = 0;
    double power = 0;
    double averagePower = 0;
    double maximumPower = 0;

    // Decimal degrees, north and east positive.
    double latitude = 0;
    double longitude = 0;
    double latitudeStart = 0;
    double longitudeStart = 0;
    double latitudeEnd = 0;
    double longitudeEnd = 0;

    double duration = 0;          ///< Of a pause, in hundredths of a second.
    std::uint32_t rotations = 0;  ///< Of the wheel, during a sample.

    // The numbers of the entries at which a log reached the maxima of its header.
    int maxSpeedEntry = 0;
    int maxAltitudeEntry = 0;
    int maxCadenceEntry = 0;
    int maxHeartrateEntry = 0;
    int maxInclineUphillEntry = 0;
    int maxInclineDownhillEntry = 0;

    // The flags stand apart from their values: padding each to eight bytes would nearly double a log's memory.
    bool trainingTimeDefined = false;
    bool trainingTimeAbsoluteDefined = false;
    bool trainingTimeUphillDefined = false;
    bool trainingTimeDownhillDefined = false;
    bool distanceDefined = false;
    bool distanceAbsoluteDefined = false;
    bool speedDefined = false;
    bool averageSpeedDefined = false;
    bool minimumSpeedDefined = false;
    bool maximumSpeedDefined = false;
    bool speedTimeDefined = false;
    bool altitudeDefined = false;
    bool averageAltitudeDefined = false;
    bool minimumAltitudeDefined = false;
    bool maximumAltitudeDefined = false;
    bool altitudeUphillDefined = false;
    bool altitudeDownhillDefined = false;
    bool inclineDefined = false;
    bool minimumInclineDefined = false;
    bool averageInclineUphillDefined = false;
    bool maximumInclineUphillDefined = false;
    bool averageInclineDownhillDefined = false;
    bool maximumInclineDownhillDefined = false;
    bool temperatureDefined = false;
    bool averageTemperatureDefined = false;
    bool minimumTemperatureDefined = false;
    bool maximumTemperatureDefined = false;
    bool heartrateDefined = false;
    bool averageHeartrateDefined = false;
    bool minimumHeartrateDefined = false;
    bool maximumHeartrateDefined = false;
    bool cadenceDefined = false;
    bool averageCadenceDefined = false;
    bool maximumCadenceDefined = false;
    bool stepsDefined = false;
    bool caloriesDefined = false;
    bool powerDefined = false;
    bool averagePowerDefined = false;
    bool maximumPowerDefined = false;
    bool latitudeDefined = false;
    bool longitudeDefined = false;
    bool latitudeStartDefined = false;
    bool longitudeStartDefined = false;
    bool latitudeEndDefined = false;
    bool longitudeEndDefined = false;
};

}  // namespace kelvo
