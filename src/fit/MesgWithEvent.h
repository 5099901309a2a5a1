#pragma once

#include "fit/DateTime.h"
#include "fit/profile/ActivityTypes.h"

#include <cstdint>
#include <optional>

namespace kelvo::fit {

/// A message that tells of an event at a point in time.
class MesgWithEvent
{
public:
    virtual ~MesgWithEvent() = default;

    virtual std::optional<DateTime> getTimestamp() const = 0;
    virtual void setTimestamp(DateTime timestamp) = 0;
    virtual std::optional<FITEvent> getEvent() const = 0;
    virtual void setEvent(FITEvent event) = 0;
    virtual std::optional<EventType> getEventType() const = 0;
    virtual void setEventType(EventType eventType) = 0;
    virtual std::int32_t getEventGroup() const = 0;
    virtual void setEventGroup(double eventGroup) = 0;
};

}  // namespace kelvo::fit
