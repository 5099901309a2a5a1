#pragma once

#include "platform/UrlMonitor.h"

#include <QObject>

namespace kelvo {

/// The reachability monitor: tells whether the internet can be reached, by watching the maker's web root.
class NetworkCommunicationHandler : public QObject
{
    Q_OBJECT

public:
    NetworkCommunicationHandler();

    static NetworkCommunicationHandler& getInstance();

    /// The last known reachability; false until the first answer.
    static bool online();

    /// Monitoring runs until every start has had its stop.
    void startCheckConnection();
    void stopCheckConnection();

signals:
    void networkChange();

private:
    void applyAnswer();

    UrlMonitor _monitor;
    int _users = 0;
    bool _online = false;
};

}  // namespace kelvo
