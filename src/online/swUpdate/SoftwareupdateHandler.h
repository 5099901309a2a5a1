#pragma once

#include "online/swUpdate/ServiceEvent.h"
#include "online/swUpdate/ServiceURLSteam.h"

#include <QObject>

#include <list>

namespace kelvo {

/// Asks the maker's software-update service whether a newer version of the app is offered.
class SoftwareupdateHandler : public QObject
{
    Q_OBJECT

public:
    static SoftwareupdateHandler& getInstance();

    /// `version` is three numbers joined by ".". Checks may overlap; each ends with one of the two events, never before
    /// this returns.
    void checkSoftwareupdate(const QString& appId, const QString& version, bool isBeta);

signals:
    /// The service has answered, whatever with.
    void checkCompleteEvent(const kelvo::ServiceEvent& event);
    /// The service was not reached, or its address is not set.
    void checkErrorEvent(const kelvo::ServiceEvent& event);

private:
    std::list<ServiceURLSteam> _streams;
};

}  // namespace kelvo
