#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QStringList>

namespace kelvo {

class DeviceCommunicationHandler;
class DockingStationHandler;

/// Leads a docking station's bootloader through an update: start, erase, program every line, verify every line, end
/// and run. Each step waits for the station to accept the one before, so a refusal stops the sequence where it is.
class R41WLXFlashSequence : public QObject
{
    Q_OBJECT

public:
    /// The station's handler sends the steps and holds the callbacks for progress and success.
    explicit R41WLXFlashSequence(DockingStationHandler& station);

    void start(const QStringList& lines);
    void stop();

private:
    using Acceptance = void (DeviceCommunicationHandler::*)();
    using Step = void (R41WLXFlashSequence::*)();

    void await(Acceptance acceptance, Step next);
    void sendStep(int command, Acceptance acceptance, Step next);
    void erase();
    void onErased();
    void sendLine();
    void onLineAccepted();
    void verify();
    void onEnded();

    DockingStationHandler& _station;
    QStringList updateFileArray;
    int linesSentCount = 0;
    bool afterVerification = false;
    QMetaObject::Connection _acceptance;
    Timer _eraseWait;
};

}  // namespace kelvo
