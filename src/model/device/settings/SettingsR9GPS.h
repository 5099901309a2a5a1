/*
 * Composes the GPS computer's settings in the same way, adding time zone, summer time, auto pause
 * and contrast to the settings that both families share.
 */
#pragma once

#include "model/device/settings/Settings.h"
#include "model/device/settings/interfaces/SettingsInterfaces.h"

namespace kelvo {

/// The settings of the GPS computer.
class SettingsR9GPS : public Settings,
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
                      public ITimeZone,
                      public ISummerTime,
                      public IAutoPause,
                      public IContrast
{
public:
    // Both families offer `IActualAltitude`, but here the pressure is marked as not editable, so
    // code that handles either must look at the flag.
    SettingsR9GPS() : IActualAltitude(/*pressureEditable=*/false) {}
};

}  // namespace kelvo
