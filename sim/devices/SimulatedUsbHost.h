#pragma once

#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/UsbHost.h"
#include "sim/devices/SimulatedDevice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kelvo::sim {

/// What can go wrong with one frame.
enum class Fault {
    /// The byte in the middle of the reply is inverted.
    Corrupt,
    /// The reply's last byte is missing.
    Short,
    /// The reply has one byte too many.
    Surplus,
    /// The device acts on the frame, but its reply is lost.
    NoReply,
    /// `sendData` returns false and the device sees nothing.
    RefusedSend,
    /// The cable is pulled just before the frame: `sendData` returns false and the device sees nothing.
    Unplug,
    /// The device acts on the frame, and the cable is pulled half-way through the reply.
    UnplugInReply,
};

/// One frame that the app handed to the cable, with what came back.
struct WireFrame
{
    QDateTime time;
    Bytes bytes;
    Bytes reply;

    /// The frame as decimal byte values between blanks: "84 12 0 0 0 0 0 0 0 0 0 96".
    QString text() const;
};

/// A USB host whose devices are simulated. It runs on the scheduler, hands replies over in 64-byte chunks, keeps a
/// record of the traffic and injects faults.
class SimulatedUsbHost : public UsbHost
{
    Q_OBJECT

public:
    static constexpr std::size_t CHUNK_SIZE = 64;
    static constexpr int ALWAYS = -1;

    bool isSupported() const override;

    /// Gives the device's id, which is a new one each time. Plugging in a device twice changes nothing.
    int plug(const std::shared_ptr<SimulatedDevice>& device);
    void unplug(const std::shared_ptr<SimulatedDevice>& device);
    bool isPlugged(const std::shared_ptr<SimulatedDevice>& device) const;

    /// Makes a connected device send bytes that nobody asked for.
    void sendUnasked(const std::shared_ptr<SimulatedDevice>& device, ByteSpan bytes);

    /// Spoils the n-th frame from now; 1 is the next.
    void failFrame(int n, Fault fault);
    /// Spoils the next `times` frames that begin with `prefix`, or all of them with `ALWAYS`.
    void failFramesStartingWith(Bytes prefix, Fault fault, int times = 1);
    void clearFaults();

    QStringList frameTexts() const;

    /// Every frame so far, in order. Clear it at will.
    std::vector<WireFrame> frames;
    /// How long a device takes to answer.
    std::chrono::milliseconds replyDelay{0};
    /// Opening a device fails as it does without the udev rule.
    bool accessDenied = false;

protected:
    OpenResult open(int deviceId) override;
    void close(int deviceId) override;
    bool write(int deviceId, ByteSpan bytes) override;

private:
    struct Port
    {
        std::shared_ptr<SimulatedDevice> device;
        /// Replies on their way.
        std::list<Timer> replies;
        Timer restart;
    };

    struct PlannedFault
    {
        Bytes prefix;
        int framesToSkip = 0;
        int times = 1;
        Fault fault = Fault::NoReply;
    };

    std::optional<int> idOf(const std::shared_ptr<SimulatedDevice>& device) const;
    std::optional<Fault> takeFault(ByteSpan frame);
    void deliver(int deviceId, ByteSpan bytes);
    void leaveBus(int deviceId);
    void restart(int deviceId);

    std::map<int, Port> _ports;
    /// Devices that are on the cable but off the bus while they restart.
    std::map<std::shared_ptr<SimulatedDevice>, Timer> _restarting;
    std::vector<PlannedFault> _faults;
    int _lastId = 0;
};

}  // namespace kelvo::sim
