/*
 * Composes the wireless computer's settings from capability interfaces, which users reach from a
 * `Settings` through `as` and `offers`. The base list is thus the whole statement of what this
 * family can set: dropping a base makes `as` return null for it. Body data, heart rate, wheels and
 * tires appear here but not in the GPS computer's settings.
 */
#pragma once

#include "model/device/settings/Settings.h"
#include "model/device/settings/interfaces/SettingsInterfaces.h"

namespace kelvo {

/// The settings of the wireless computer.
class SettingsR41WLX : public Settings,
                       public ILanguage,
                       public IDate,
                       public IClock,
                       public ISpeedUnit,
                       public IAltitudeUnit,
                       public ITemperatureUnit,
                       public IClockMode,
                       public IDateFormat,
                       public IBeeper,
                       public IActualAltitude,
                       public IHomeAltitude1,
                       public IHomeAltitude2,
                       public IWeightUnit,
                       public IWheelSize1,
                       public IWheelSize1Mode,
                       public IWheelSize2,
                       public IWheelSize2Mode,
                       public IAge,
                       public IBodyWeight,
                       public IGender,
                       public IHRmax,
                       public IHeartrateLimits,
                       public IHeartrateSensor,
                       public ICadenceSensor,
                       public IIntensityZones,
                       public ITrainingZone,
                       public ITireSize1,
                       public ITireSize2,
                       public IAltitudeReference
{
public:
    // The flag is fixed at construction and differs by family, so offering `IActualAltitude` does
    // not by itself tell whether the pressure is editable.
    SettingsR41WLX() : IActualAltitude(/*pressureEditable=*/true) {}
};

}  // namespace kelvo
