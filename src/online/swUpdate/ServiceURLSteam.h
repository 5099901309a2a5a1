#pragma once

#include "online/swUpdate/ServiceEvent.h"
#include "platform/HttpClient.h"

#include <functional>

namespace kelvo {

/// One request to the software-update service, together with the events that announce its two possible ends.
class ServiceURLSteam
{
public:
    using Announcement = std::function<void(const ServiceEvent&)>;

    /// One of the two events follows, never before this returns.
    void load(const HttpRequest& request);
    bool isRunning() const { return _call.isActive(); }

    Announcement completeEvent;
    Announcement errorEvent;

private:
    HttpCall _call;
};

}  // namespace kelvo
