/*
 * Plays the USB bus for simulated devices. A written frame is recorded, may meet a planned fault,
 * and reaches the device at once; only the answer waits on the scheduler before it is reported in
 * chunks. Each plugged device has a port under its id, which holds the timers for its replies and
 * its restart. During a restart the device has no port and is kept in `_restarting` until it is
 * plugged in again under a new id.
 */
#include "sim/devices/SimulatedUsbHost.h"

#include <algorithm>
#include <utility>

namespace kelvo::sim {
namespace {

constexpr auto DELAY_BEFORE_RESTART = 50ms;
constexpr auto RESTART_DURATION = 500ms;

void spoil(Bytes& reply, Fault fault)
{
    // A silent device stays silent, and the cases below need at least one byte to work on.
    if (reply.empty())
        return;
    switch (fault) {
    case Fault::Corrupt:
        // In a reply of 12 bytes this inverts byte 6 and leaves the length as it was.
        reply[reply.size() / 2] ^= 0xFFU;
        break;
    case Fault::Short:
        reply.pop_back();
        break;
    case Fault::Surplus:
        reply.push_back(0);
        break;
    case Fault::UnplugInReply:
        reply.resize(reply.size() / 2);
        break;
    case Fault::NoReply:
    case Fault::RefusedSend:
    case Fault::Unplug:
        reply.clear();
        break;
    }
}

}  // namespace

QString WireFrame::text() const
{
    QStringList values;
    for (const std::uint8_t byte : bytes)
        values << QString::number(byte);
    return values.join(u' ');
}

bool SimulatedUsbHost::isSupported() const
{
    return true;
}

int SimulatedUsbHost::plug(const std::shared_ptr<SimulatedDevice>& device)
{
    if (const auto id = idOf(device))
        return *id;
    const int id = ++_lastId;
    Port& port = _ports[id];
    port.device = device;
    // Ends a restart that is under way. When the restart's own timer calls this, `device` refers
    // to the copy in the timer's callback, which may go with the timer, so the port's copy is used
    // from here on.
    _restarting.erase(port.device);
    reportAttached({.id = id, .vendorId = SimulatedDevice::VENDOR_ID, .productId = port.device->productId()});
    return id;
}

void SimulatedUsbHost::unplug(const std::shared_ptr<SimulatedDevice>& device)
{
    if (const auto id = idOf(device))
        leaveBus(*id);
    _restarting.erase(device);
    device->powerOff();
}

bool SimulatedUsbHost::isPlugged(const std::shared_ptr<SimulatedDevice>& device) const
{
    return idOf(device) || _restarting.contains(device);
}

void SimulatedUsbHost::sendUnasked(const std::shared_ptr<SimulatedDevice>& device, ByteSpan bytes)
{
    if (const auto id = idOf(device))
        deliver(*id, bytes);
}

void SimulatedUsbHost::failFrame(int n, Fault fault)
{
    // Without a prefix the plan matches every frame; n = 3 lets two pass first.
    _faults.push_back({.framesToSkip = n - 1, .fault = fault});
}

void SimulatedUsbHost::failFramesStartingWith(Bytes prefix, Fault fault, int times)
{
    _faults.push_back({.prefix = std::move(prefix), .times = times, .fault = fault});
}

void SimulatedUsbHost::clearFaults()
{
    _faults.clear();
}

QStringList SimulatedUsbHost::frameTexts() const
{
    QStringList texts;
    for (const WireFrame& frame : frames)
        texts << frame.text();
    return texts;
}

UsbHost::OpenResult SimulatedUsbHost::open(int /*deviceId*/)
{
    return accessDenied ? OpenResult::AccessDenied : OpenResult::Opened;
}

void SimulatedUsbHost::close(int deviceId)
{
    // Replies under way are dropped, but a restart that is already scheduled stays.
    Port& port = _ports.at(deviceId);
    port.replies.clear();
    port.device->connectionClosed();
}

bool SimulatedUsbHost::write(int deviceId, ByteSpan bytes)
{
    Port& port = _ports.at(deviceId);
    // A copy of its own, since `unplug` erases the port while it still needs the device.
    const std::shared_ptr<SimulatedDevice> device = port.device;
    // Recorded before any fault is applied, so refused frames show up too, with an empty reply.
    frames.push_back({.time = scheduler().now(), .bytes = {bytes.begin(), bytes.end()}});

    const std::optional<Fault> fault = takeFault(bytes);
    if (fault == Fault::Unplug)
        unplug(device);
    if (fault == Fault::Unplug || fault == Fault::RefusedSend)
        return false;

    // The device acts now, even if its reply is then spoiled or lost.
    SimulatedDevice::Answer answer = device->receive(bytes);
    if (fault)
        spoil(answer.reply, *fault);
    frames.back().reply = answer.reply;

    // The half reply goes out at once, because the port and its timers are gone after the
    // unplugging.
    if (fault == Fault::UnplugInReply) {
        deliver(deviceId, answer.reply);
        unplug(device);
        return true;
    }
    // Counted from the end of the reply delay, so the reply is due before the device leaves the
    // bus.
    if (answer.restarts)
        port.restart = scheduler().after(replyDelay + DELAY_BEFORE_RESTART, [this, deviceId] { restart(deviceId); });
    if (!answer.reply.empty()) {
        // The slot is made first so that the callback can erase its own timer. A list keeps the
        // iterator valid while other replies come and go.
        const auto slot = port.replies.emplace(port.replies.end());
        *slot = scheduler().after(replyDelay, [this, deviceId, slot, reply = std::move(answer.reply)] {
            deliver(deviceId, reply);
            _ports.at(deviceId).replies.erase(slot);
        });
    }
    return true;
}

std::optional<int> SimulatedUsbHost::idOf(const std::shared_ptr<SimulatedDevice>& device) const
{
    for (const auto& [id, port] : _ports)
        if (port.device == device)
            return id;
    return std::nullopt;
}

// A frame suffers at most one fault, the first that is due, but it counts down every matching plan
// that still has frames to skip. After `failFrame(1)` and `failFrame(2)` the next two frames are
// hit in turn. If two are due together, the later one waits for its next match.
std::optional<Fault> SimulatedUsbHost::takeFault(ByteSpan frame)
{
    std::optional<Fault> result;
    for (PlannedFault& planned : _faults) {
        // True only if the whole prefix was matched; a frame shorter than the prefix doesn't
        // count.
        const bool matches = std::ranges::mismatch(planned.prefix, frame).in1 == planned.prefix.end();
        if (!matches)
            continue;
        if (planned.framesToSkip > 0) {
            --planned.framesToSkip;
        } else if (!result) {
            result = planned.fault;
            // `ALWAYS` is left at -1, so the removal below never catches it.
            planned.times -= planned.times == ALWAYS ? 0 : 1;
        }
    }
    std::erase_if(_faults, [](const PlannedFault& planned) { return planned.times == 0; });
    return result;
}

void SimulatedUsbHost::deliver(int deviceId, ByteSpan bytes)
{
    // 150 bytes arrive as 64, 64 and 22; no bytes cause no report.
    for (std::size_t offset = 0; offset < bytes.size(); offset += CHUNK_SIZE)
        reportData(deviceId, bytes.subspan(offset, std::min(CHUNK_SIZE, bytes.size() - offset)));
}

void SimulatedUsbHost::leaveBus(int deviceId)
{
    // Reported while the port still exists, so that a `close` set off by the report can find it.
    reportDetached(deviceId);
    _ports.erase(deviceId);
}

void SimulatedUsbHost::restart(int deviceId)
{
    const std::shared_ptr<SimulatedDevice> device = _ports.at(deviceId).device;
    // Entered before the device leaves the bus, so `isPlugged` stays true throughout the restart.
    _restarting[device] = scheduler().after(RESTART_DURATION, [this, device] { plug(device); });
    leaveBus(deviceId);
}

}  // namespace kelvo::sim
