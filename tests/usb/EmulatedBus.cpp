/*
 * Answers the usbfs requests that libusb makes on a mocked device node, with a simulated device
 * behind them. A write reaches the device at once and the reply is cut into packets, reads wait in
 * a queue until a packet is there for them, and both end in one list of finished transfers that
 * reaping empties from the front. Plugging and unplugging publish and withdraw the sysfs entry and
 * the node. The port's state is shared between the test's thread and the one that serves requests,
 * so both go through the mutex.
 */
#include "usb/EmulatedBus.h"

#include "platform/Text.h"
#include "sim/devices/Packing.h"

#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

// GLib has a struct member named like Qt's keyword.
#undef signals
#include <umockdev.h>

namespace kelvo {
namespace {

constexpr const char* SYSFS_PATH = "/sys/devices/usb1/1-1";
constexpr std::size_t PACKET_SIZE = 64;

struct DataInterface
{
    unsigned number;
    // Endpoint addresses carry the direction in their high bit: 0x83 is endpoint 3 towards the
    // host, 0x04 is endpoint 4 away from it.
    unsigned char in;
    unsigned char out;
    unsigned char requestType;
};

DataInterface dataInterface(EmulatedBus::Layout layout)
{
    if (layout == EmulatedBus::Layout::Serial)
        return {.number = 1, .in = 0x83, .out = 0x04, .requestType = USBDEVFS_URB_TYPE_BULK};
    return {.number = 0, .in = 0x81, .out = 0x01, .requestType = USBDEVFS_URB_TYPE_INTERRUPT};
}

// Gives the descriptors as hex text for the testbed. The interfaces are written first, because the
// configuration in front of them states their length.
QString descriptors(int productId, EmulatedBus::Layout layout)
{
    const bool isSerial = layout == EmulatedBus::Layout::Serial;
    const DataInterface data = dataInterface(layout);

    sim::BitWriter interfaces;
    if (isSerial)
        interfaces.putBytes({9, 4, 0, 0, 1, 2, 2, 1, 0}).putBytes({7, 5, 0x82, 3, 8, 0, 16});
    interfaces.putBytes({9, 4, data.number, 0, 2, isSerial ? 10 : 3, 0, 0, 0});
    for (const unsigned char endpoint : {data.out, data.in})
        interfaces.putBytes({7, 5, endpoint, isSerial ? 2 : 3, PACKET_SIZE, 0, 1});

    sim::BitWriter all;
    all.putBytes({18, 1, 0, 2, 0, 0, 0, 64}).put(sim::SimulatedDevice::VENDOR_ID, 16).put(productId, 16);
    all.putBytes({0, 1, 0, 0, 0, 1});
    // The total counts these nine bytes too: 9 + 39 = 48 for the serial layout, 9 + 23 = 32 for
    // the other.
    all.putBytes({9, 2}).put(9 + std::ssize(interfaces.bytes()), 16).putBytes({isSerial ? 2 : 1, 1, 0, 0x80, 50});
    return QString::fromLatin1(toQByteArray(all.append(interfaces.bytes()).bytes()).toHex().toUpper());
}

/// Fetches the memory that a pointer in the request refers to. Changes to it go back with the answer.
std::shared_ptr<UMockdevIoctlData> follow(UMockdevIoctlData* data, std::size_t offset, std::size_t size)
{
    UMockdevIoctlData* target = umockdev_ioctl_data_resolve(data, offset, size, nullptr);
    if (!target)
        return nullptr;
    // The last copy drops the reference, so blocks and buffers live as long as a queue holds them.
    return {target, umockdev_ioctl_data_unref};
}

// Views fetched memory in place, so an assignment through the reference changes what the client
// gets back. The memory must hold a whole T, which is why callers fetch exactly that size.
template <typename T>
T& as(const std::shared_ptr<UMockdevIoctlData>& data)
{
    return *reinterpret_cast<T*>(data->data);
}

}  // namespace

EmulatedBus::EmulatedBus()
    : _testbed(umockdev_testbed_new(), g_object_unref), _handler(umockdev_ioctl_base_new(), g_object_unref)
{
    // Without the wrapper's preloaded library, libusb would see the machine's real devices.
    if (!umockdev_in_mock_environment())
        qFatal("Run this program through umockdev-wrapper, as ctest does");

    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast. The bus
    // comes in as the signal's user data.
    const auto onRequest = +[](UMockdevIoctlBase*, UMockdevIoctlClient* client, EmulatedBus* bus) -> gboolean {
        const int error = bus->serve(umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client));
        umockdev_ioctl_client_complete(client, error == 0 ? 0 : -1, error);
        return TRUE;
    };
    g_signal_connect(_handler.get(), "handle-ioctl", G_CALLBACK(onRequest), this);
}

EmulatedBus::~EmulatedBus()
{
    if (_port.device)
        unplug();
    // Members are destroyed in reverse order, so the port, the mutex and the handler would
    // otherwise be gone before the testbed that leads requests to them.
    _testbed.reset();
}

void EmulatedBus::plug(std::shared_ptr<sim::SimulatedDevice> device, Layout layout)
{
    // This has to come before the device is moved into the port.
    const QString bytes = descriptors(device->productId(), layout);
    {
        const std::scoped_lock lock(_mutex);
        // The whole port is replaced, so a stall, an occupation or leftover transfers end here.
        // Such settings must therefore be made after plugging in.
        _port = {.device = std::move(device), .layout = layout};
    }
    // Every plug gets a new node; the first is /dev/bus/usb/001/002.
    ++_address;
    const QString description = u"P: /devices/usb1/1-1\n"
                                "N: %1=%2\n"
                                "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/%1\n"
                                "A: busnum=1\\n\nA: devnum=%3\\n\nA: speed=12\\n\nA: bConfigurationValue=1\\n\n"
                                "H: descriptors=%2\n"_s.arg(nodePath().section(u'/', 2), bytes)
                                    .arg(_address);
    // The handler is in place before the device appears, as a host may open the node as soon as it
    // hears of it.
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(_testbed.get(), qPrintable(nodePath()), _handler.get(), nullptr));
    ASSERT_TRUE(umockdev_testbed_add_from_string(_testbed.get(), qPrintable(description), nullptr));
}

// Needs a plugged device, since it is powered off here.
void EmulatedBus::unplug()
{
    {
        const std::scoped_lock lock(_mutex);
        std::exchange(_port.device, nullptr)->powerOff();
        _port.packets.clear();
        // Waiting reads end with an error instead of vanishing, and can still be reaped although
        // the device is gone.
        for (const Request& read : std::exchange(_port.reads, {}))
            finish(read, -ESHUTDOWN, 0);
    }
    umockdev_testbed_uevent(_testbed.get(), SYSFS_PATH, "remove");
    umockdev_testbed_detach_ioctl(_testbed.get(), qPrintable(nodePath()), nullptr);
    umockdev_testbed_remove_device(_testbed.get(), SYSFS_PATH);
}

void EmulatedBus::stallAfter(std::size_t bytes)
{
    const std::scoped_lock lock(_mutex);
    _port.bytesUntilStall = bytes;
}

void EmulatedBus::failNextWrite()
{
    const std::scoped_lock lock(_mutex);
    _port.failWrite = true;
}

void EmulatedBus::occupy()
{
    const std::scoped_lock lock(_mutex);
    _port.occupied = true;
}

QString EmulatedBus::nodeFile() const
{
    const std::unique_ptr<gchar, void (*)(void*)> root(umockdev_testbed_get_root_dir(_testbed.get()), g_free);
    return QString::fromLocal8Bit(root.get()) + nodePath();
}

bool EmulatedBus::isKernelDriverBound() const
{
    const std::scoped_lock lock(_mutex);
    return _port.driverBound;
}

bool EmulatedBus::isIdle() const
{
    const std::scoped_lock lock(_mutex);
    return _port.finished.empty() && _port.packets.empty();
}

bool EmulatedBus::hasStalled() const
{
    const std::scoped_lock lock(_mutex);
    // The limit must be used up and the last packet fetched by the host. Without a limit this
    // stays false.
    return _port.finished.empty() && _port.bytesUntilStall == 0U;
}

int EmulatedBus::serve(unsigned long request, UMockdevIoctlData* argument)
{
    const std::scoped_lock lock(_mutex);
    // Comes before the device check, so that transfers ended by unplugging can be fetched. The
    // capabilities below promise this.
    if (request == USBDEVFS_REAPURBNDELAY)
        return reap(argument);
    if (!_port.device)
        return ENODEV;

    switch (request) {
    case USBDEVFS_GET_CAPABILITIES:
        as<__u32>(follow(argument, 0, sizeof(__u32))) =
            USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
        return 0;
    case USBDEVFS_DISCONNECT_CLAIM:
        return claim(as<usbdevfs_disconnect_claim>(follow(argument, 0, sizeof(usbdevfs_disconnect_claim))).interface);
    case USBDEVFS_CLAIMINTERFACE:
        return EBUSY;  // The kernel driver has it.
    case USBDEVFS_RELEASEINTERFACE:
        _port.claimed = false;
        // Unread packets must not reach whoever claims the interface next.
        _port.packets.clear();
        _port.device->connectionClosed();
        return 0;
    case USBDEVFS_IOCTL:
        // Connecting binds the kernel driver again; any other code counts as unbinding it.
        _port.driverBound =
            as<usbdevfs_ioctl>(follow(argument, 0, sizeof(usbdevfs_ioctl))).ioctl_code == USBDEVFS_CONNECT;
        return 0;
    case USBDEVFS_SUBMITURB:
        return submit(argument);
    case USBDEVFS_DISCARDURB:
        return discard(argument);
    default:
        return ENOTTY;
    }
}

// Takes the interface from the kernel driver in one step. A refusal leaves both flags as they
// were.
int EmulatedBus::claim(unsigned interface)
{
    if (interface != dataInterface(_port.layout).number)
        return EINVAL;
    if (_port.occupied)
        return EBUSY;
    _port.driverBound = false;
    _port.claimed = true;
    return 0;
}

// Accepts a transfer; its outcome is learned by reaping. Only a claimed interface and the layout's
// own transfer type and endpoints are accepted.
int EmulatedBus::submit(UMockdevIoctlData* argument)
{
    Request request{.block = follow(argument, 0, sizeof(usbdevfs_urb))};
    const auto& block = as<usbdevfs_urb>(request.block);
    const auto length = static_cast<std::size_t>(block.buffer_length);
    const DataInterface data = dataInterface(_port.layout);
    if (!_port.claimed || block.type != data.requestType || (block.endpoint != data.in && block.endpoint != data.out))
        return EINVAL;
    if (length > 0)
        request.buffer = follow(request.block.get(), offsetof(usbdevfs_urb, buffer), length);

    if (block.endpoint == data.in) {
        // A longer read would stay unfinished after a reply that fills its last packet.
        if (length != PACKET_SIZE)
            return EINVAL;
        _port.reads.push_back(request);
    } else if (std::exchange(_port.failWrite, false)) {
        finish(request, -EPROTO, 0);
    } else {
        const Bytes reply = _port.device->receive({length > 0 ? request.buffer->data : nullptr, length}).reply;
        // Cuts the reply into packets: 100 bytes give 64 and 36, and 4096 give 64 full ones with
        // no empty packet after them.
        for (auto rest = ByteSpan(reply); !rest.empty(); rest = rest.subspan(_port.packets.back().size()))
            _port.packets.emplace_back(rest.begin(), rest.begin() + std::min(std::ssize(rest), long{PACKET_SIZE}));
        finish(request, 0, length);
    }
    // Needed after reads and writes alike: a new read may find a packet waiting, and a new reply
    // may find a read waiting.
    fillReads();
    return 0;
}

int EmulatedBus::discard(const UMockdevIoctlData* argument)
{
    gulong address = 0;
    // The argument is itself the address of the client's block, so it is compared as a number and
    // not followed.
    std::memcpy(&address, argument->data, sizeof(address));
    const auto read =
        std::ranges::find(_port.reads, address, [](const Request& each) { return each.block->client_addr; });
    // A read that already got its packet is no longer in the queue; it stays finished and is
    // reaped as usual.
    if (read == _port.reads.end())
        return EINVAL;
    finish(*read, -ENOENT, 0);
    _port.reads.erase(read);
    return 0;
}

int EmulatedBus::reap(UMockdevIoctlData* argument)
{
    // With nothing finished, the client may try again while the device is there, but not after it
    // is gone.
    if (_port.finished.empty())
        return _port.device ? EAGAIN : ENODEV;
    umockdev_ioctl_data_set_ptr(follow(argument, 0, sizeof(void*)).get(), 0, _port.finished.front().block.get());
    _port.finished.pop_front();
    return 0;
}

void EmulatedBus::fillReads()
{
    // An unset limit is unequal to 0, so only a used-up one holds packets back.
    while (!_port.reads.empty() && !_port.packets.empty() && _port.bytesUntilStall != 0U) {
        const Bytes& packet = _port.packets.front();
        // Fits because submit takes only reads of a full packet's size.
        std::ranges::copy(packet, _port.reads.front().buffer->data);
        finish(_port.reads.front(), 0, packet.size());
        // Packets go out whole and the count stops at 0 instead of wrapping: a limit of 100 goes
        // to 36, then 0, after 128 bytes.
        if (_port.bytesUntilStall)
            *_port.bytesUntilStall -= std::min(*_port.bytesUntilStall, packet.size());
        _port.reads.pop_front();
        _port.packets.pop_front();
    }
}

// The caller holds the lock. The status is 0 or a negative errno.
void EmulatedBus::finish(const Request& request, int status, std::size_t length)
{
    auto& block = as<usbdevfs_urb>(request.block);
    block.status = status;
    block.actual_length = static_cast<int>(length);
    _port.finished.push_back(request);
}

QString EmulatedBus::nodePath() const
{
    return u"/dev/bus/usb/001/%1"_s.arg(_address, 3, 10, QChar(u'0'));
}

}  // namespace kelvo
