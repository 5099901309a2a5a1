#pragma once

#include "sim/devices/SimulatedDevice.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

using UMockdevTestbed = struct _UMockdevTestbed;
using UMockdevIoctlBase = struct _UMockdevIoctlBase;
using UMockdevIoctlClient = struct _UMockdevIoctlClient;
using UMockdevIoctlData = struct _UMockdevIoctlData;

namespace kelvo {

/// The kernel's side of one USB port, emulated through umockdev: sysfs, udev events and the device node's requests,
/// with a simulated device behind it. It must exist before libusb is started.
///
/// The requests are served on a thread of umockdev's, hence the lock.
class EmulatedBus
{
public:
    /// How the device presents itself. A kernel driver is bound to its data interface in either case.
    enum class Layout {
        /// A control interface, then a data interface with bulk endpoints.
        Serial,
        /// One interface with interrupt endpoints.
        Interrupt,
    };

    EmulatedBus();
    ~EmulatedBus();
    Q_DISABLE_COPY_MOVE(EmulatedBus)

    void plug(std::shared_ptr<sim::SimulatedDevice> device, Layout layout = Layout::Serial);
    void unplug();

    /// The device stops sending after this many more bytes, until it is plugged in anew.
    void stallAfter(std::size_t bytes);
    void failNextWrite();
    /// Another program has claimed the interface.
    void occupy();

    /// The file that stands for the device node.
    QString nodeFile() const;
    bool isKernelDriverBound() const;
    /// No transfer waits to be fetched, and the device has nothing to send.
    bool isIdle() const;
    bool hasStalled() const;

private:
    using Data = std::shared_ptr<UMockdevIoctlData>;

    struct Request
    {
        Data block;
        Data buffer;
    };

    struct Port
    {
        std::shared_ptr<sim::SimulatedDevice> device;
        Layout layout = Layout::Serial;
        std::deque<Request> reads;
        std::deque<Request> finished;
        std::deque<Bytes> packets;
        std::optional<std::size_t> bytesUntilStall;
        bool driverBound = true;
        bool claimed = false;
        bool occupied = false;
        bool failWrite = false;
    };

    /// These give the request's errno, 0 for success.
    int serve(unsigned long request, UMockdevIoctlData* argument);
    int claim(unsigned interface);
    int submit(UMockdevIoctlData* argument);
    int discard(const UMockdevIoctlData* argument);
    int reap(UMockdevIoctlData* argument);

    void fillReads();
    void finish(const Request& request, int status, std::size_t length);
    QString nodePath() const;

    std::unique_ptr<UMockdevTestbed, void (*)(void*)> _testbed;
    std::unique_ptr<UMockdevIoctlBase, void (*)(void*)> _handler;
    int _address = 1;
    mutable std::mutex _mutex;
    Port _port;
};

}  // namespace kelvo
