#include "platform/LibusbHost.h"

#include "platform/Text.h"

#include <libusb.h>
#include <poll.h>

#include <algorithm>
#include <utility>

namespace kelvo {

LibusbHost::LibusbHost() : _context(nullptr, libusb_exit)
{
    libusb_context* context = nullptr;
    if (libusb_init(&context) != LIBUSB_SUCCESS)
        return;
    _context.reset(context);
    watchDescriptors();
    watchDevices();
}

LibusbHost::~LibusbHost()
{
    if (!_context)
        return;
    libusb_hotplug_deregister_callback(_context.get(), _hotplugRegistration);
    _open.clear();
    libusb_set_pollfd_notifiers(_context.get(), nullptr, nullptr, nullptr);
}

bool LibusbHost::isSupported() const
{
    return _context != nullptr;
}

UsbHost::OpenResult LibusbHost::open(int deviceId)
{
    const auto device = _devices.find(deviceId);
    if (device == _devices.end())
        return OpenResult::Failed;
    const auto loseConnection = [this, deviceId] {
        QMetaObject::invokeMethod(
            this, [this, deviceId] { reportConnectionLost(deviceId); }, Qt::QueuedConnection);
    };
    LibusbConnection::Callbacks callbacks{
        .received = [this, deviceId](ByteSpan bytes) { reportData(deviceId, bytes); },
        .sendFailed =
            [this, deviceId](const QString& reason) {
                reportFailure(deviceId, u"Sending to the USB device failed (%1)."_s.arg(reason));
            },
        .lost = loseConnection,
    };

    LibusbConnection& connection = _open.try_emplace(deviceId, _context.get(), std::move(callbacks)).first->second;
    const int result = connection.open(device->second.get());
    if (result == LIBUSB_SUCCESS)
        return OpenResult::Opened;
    close(deviceId);
    if (result == LIBUSB_ERROR_ACCESS)
        return OpenResult::AccessDenied;
    return result == LIBUSB_ERROR_BUSY ? OpenResult::Busy : OpenResult::Failed;
}

void LibusbHost::close(int deviceId)
{
    _open.erase(deviceId);
}

bool LibusbHost::write(int deviceId, ByteSpan bytes)
{
    return _open.at(deviceId).send(bytes);
}

/// One of the descriptors is a timer, so transfer time-outs need no care of their own.
void LibusbHost::watchDescriptors()
{
    libusb_set_pollfd_notifiers(
        _context.get(),
        [](int descriptor, short events, void* self) {
            static_cast<LibusbHost*>(self)->watchDescriptor(descriptor, events);
        },
        [](int descriptor, void* self) { static_cast<LibusbHost*>(self)->forgetDescriptor(descriptor); }, this);

    const libusb_pollfd** list = libusb_get_pollfds(_context.get());
    for (const auto* const* entry = list; entry != nullptr && *entry != nullptr; entry = std::next(entry))
        watchDescriptor((*entry)->fd, (*entry)->events);
    libusb_free_pollfds(list);
}

void LibusbHost::watchDescriptor(int descriptor, short events)
{
    for (const auto& [event, type] : {std::pair{POLLIN, QSocketNotifier::Read}, {POLLOUT, QSocketNotifier::Write}}) {
        if ((events & event) != 0) {
            auto notifier = std::make_unique<QSocketNotifier>(descriptor, type);
            connect(notifier.get(), &QSocketNotifier::activated, this, &LibusbHost::handleEvents);
            _notifiers.emplace(descriptor, std::move(notifier));
        }
    }
}

void LibusbHost::forgetDescriptor(int descriptor)
{
    while (auto node = _notifiers.extract(descriptor)) {
        // This may be the very notifier that is being served.
        QSocketNotifier* notifier = node.mapped().release();
        notifier->setEnabled(false);
        notifier->setParent(this);
        notifier->deleteLater();
    }
}

void LibusbHost::handleEvents()
{
    timeval noWait{};
    libusb_handle_events_timeout_completed(_context.get(), &noWait, nullptr);
}

void LibusbHost::watchDevices()
{
    const auto onHotplug = [](libusb_context*, libusb_device* device, libusb_hotplug_event event, void* self) {
        auto* host = static_cast<LibusbHost*>(self);
        if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED)
            host->deviceArrived(device);
        else
            host->deviceLeft(device);
        return 0;
    };
    libusb_hotplug_register_callback(_context.get(),
                                     LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                                     LIBUSB_HOTPLUG_ENUMERATE, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                     LIBUSB_HOTPLUG_MATCH_ANY, onHotplug, this, &_hotplugRegistration);
}

void LibusbHost::deviceArrived(libusb_device* device)
{
    // A device that is plugged in during the first enumeration can be reported twice.
    const bool isKnown =
        std::ranges::any_of(_devices, [device](const auto& each) { return each.second.get() == device; });
    libusb_device_descriptor descriptor{};
    if (isKnown || libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return;
    const int id = ++_lastId;
    _devices.emplace(id, DeviceReference(libusb_ref_device(device), libusb_unref_device));
    reportAttached({.id = id, .vendorId = descriptor.idVendor, .productId = descriptor.idProduct});
}

void LibusbHost::deviceLeft(libusb_device* device)
{
    const auto found = std::ranges::find(_devices, device, [](const auto& each) { return each.second.get(); });
    if (found == _devices.end())
        return;
    const int id = found->first;
    _devices.erase(found);
    // Closing the device has to wait until libusb's event handling has returned.
    QMetaObject::invokeMethod(
        this, [this, id] { reportDetached(id); }, Qt::QueuedConnection);
}

}  // namespace kelvo
