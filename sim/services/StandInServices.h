#pragma once

#include "sim/services/AgpsService.h"
#include "sim/services/FacebookService.h"
#include "sim/services/FirmwareService.h"
#include "sim/services/SoftwareUpdateService.h"
#include "sim/services/StravaService.h"
#include "sim/services/TrainingPeaksService.h"
#include "sim/services/VideoService.h"
#include "sim/services/WebServer.h"

namespace kelvo::sim {

/// Every web service that the app calls, on one loopback server in this process.
///
///     StandInServices services;
///     services.writeSettings();
///     services.firmware.offers = {{.unitType = u"R9GPS"_s, .version = u"2.1"_s, .file = image}};
///     services.fail(Endpoint::FirmwareFile, Failure::Truncated);
class StandInServices : public WebServer
{
public:
    StandInServices();

    /// Points the service settings of the current run at these services. The accounts read their settings once, so
    /// call this before they are first used.
    void writeSettings() const;

    StravaService strava{*this};
    FacebookService facebook{*this};
    TrainingPeaksService trainingPeaks{*this};
    FirmwareService firmware{*this};
    AgpsService agps{*this};
    SoftwareUpdateService softwareUpdate{*this};
    VideoService video{*this};
};

}  // namespace kelvo::sim
