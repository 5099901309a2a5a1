#pragma once

#include "platform/Bytes.h"
#include "platform/Scheduler.h"

#include <QString>

#include <cstddef>
#include <functional>

namespace kelvo {

class DeviceHandler;

/// One write to the GPS computer, paced by the clock: announce it, begin the data phase, send the blocks, end the data
/// phase, declare success. A write that is cancelled never declares it.
class R9GPSWriteSequence
{
public:
    /// Gives the data when its announcement is due, so that the time of day in it is fresh.
    using DataSource = std::function<Bytes()>;
    using Completion = std::function<void()>;

    /// The handler sends the frames and announces the progress.
    explicit R9GPSWriteSequence(DeviceHandler& handler) : _handler(handler) {}

    void write(const QString& announcement, DataSource source, Completion completion);
    void writeClock(Completion completion);
    void cancel();

private:
    using Step = void (R9GPSWriteSequence::*)();

    void sendNextStep(Step step);
    void exchange(const QString& command, std::size_t replyLength, Step next);
    void announce();
    void beginDataPhase();
    void sendNextBlock();
    void declareSuccess();
    void sendClock();
    void complete();

    DeviceHandler& _handler;
    Completion _completion;
    QString _announcement;
    DataSource _source;
    Bytes _data;
    std::size_t _bytesSent = 0;
    Timer _pause;
};

}  // namespace kelvo
