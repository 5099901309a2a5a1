#pragma once

#include "platform/Bytes.h"

#include <vector>

namespace kelvo::sim {

/// The far end of the cable: something that takes frames and answers them from its own memory.
class SimulatedDevice
{
public:
    struct Answer
    {
        /// Empty when the device stays silent.
        Bytes reply;
        /// After the reply the device leaves the bus and comes back as a new USB device.
        bool restarts = false;
    };

    static constexpr int VENDOR_ID = 0x2D00;

    SimulatedDevice() = default;
    virtual ~SimulatedDevice() = default;
    Q_DISABLE_COPY_MOVE(SimulatedDevice)

    virtual int productId() const = 0;
    virtual Answer receive(ByteSpan frame) = 0;

    /// The host has let go of the device, which abandons a transfer under way.
    virtual void connectionClosed() = 0;
    /// The cable was pulled. What is stored stays.
    virtual void powerOff() = 0;

    /// Frames that were malformed or came out of turn. They had no effect.
    std::vector<Bytes> refusedFrames;

protected:
    Answer refuse(ByteSpan frame, Bytes reply = {})
    {
        refusedFrames.emplace_back(frame.begin(), frame.end());
        return {.reply = std::move(reply)};
    }
};

}  // namespace kelvo::sim
