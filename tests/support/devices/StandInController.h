#pragma once

#include "platform/Scheduler.h"

#include <QObject>

namespace kelvo {

/// Does for the device session what the application controller does, without screens or firmware check: it loads a
/// unit that is found, and resets the communication on an error or after 60 s without progress.
///
/// Making it starts the session, so the run needs its `UsbHost` by then.
class StandInController : public QObject
{
public:
    StandInController();

    /// The watchdog runs by itself while a unit is loaded. Screens run it around each of their operations.
    void startWatchdog();
    void stopWatchdog() { _watchdog.cancel(); }

    /// Switch these off for a test that does the step itself.
    bool loadsUnits = true;
    bool resetsOnErrors = true;

    /// The current unit's settings, totals and log headers are in.
    bool isUnitLoaded = false;
    int timeouts = 0;

private:
    void onUnitChanged();
    void onUnitLoaded();
    void reset();

    Timer _watchdog;
};

}  // namespace kelvo
