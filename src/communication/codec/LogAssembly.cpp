#include "communication/codec/LogAssembly.h"

#include "model/device/marker/MarkerFactory.h"

#include <utility>

namespace kelvo::coding {

void continueLog(const Activity& log, ActivityEntry& entry)
{
    entry.trainingTimeAbsolute = entry.trainingTime;
    entry.distanceAbsolute = entry.distance;
    if (!log.entries.empty()) {
        entry.trainingTimeAbsolute += log.entries.back().trainingTimeAbsolute;
        entry.distanceAbsolute += log.entries.back().distanceAbsolute;
    }
}

void appendClosingLap(Activity& log)
{
    Marker lap = MarkerFactory::createMarkerFromLog(log);
    lap.type = MarkerType::LAP;
    lap.trainingTime = lap.trainingTimeAbsolute = log.entries.back().trainingTimeAbsolute;
    lap.distance = lap.distanceAbsolute = log.entries.back().distanceAbsolute;
    log.markerList.push_back(std::move(lap));
}

}  // namespace kelvo::coding
