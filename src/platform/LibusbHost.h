#pragma once

#include "platform/Bytes.h"
#include "platform/LibusbConnection.h"
#include "platform/UsbHost.h"

#include <QSocketNotifier>

#include <map>
#include <memory>

namespace kelvo {

/// The real USB host, on libusb. Hot-plug and transfers are driven by libusb's file descriptors on the UI thread's
/// event loop, so nothing runs while nothing happens.
class LibusbHost : public UsbHost
{
    Q_OBJECT

public:
    LibusbHost();
    ~LibusbHost() override;

    bool isSupported() const override;

protected:
    OpenResult open(int deviceId) override;
    void close(int deviceId) override;
    bool write(int deviceId, ByteSpan bytes) override;

private:
    using DeviceReference = std::unique_ptr<libusb_device, void (*)(libusb_device*)>;

    void watchDescriptors();
    void watchDescriptor(int descriptor, short events);
    void forgetDescriptor(int descriptor);
    void handleEvents();
    void watchDevices();
    void deviceArrived(libusb_device* device);
    void deviceLeft(libusb_device* device);

    std::unique_ptr<libusb_context, void (*)(libusb_context*)> _context;
    std::multimap<int, std::unique_ptr<QSocketNotifier>> _notifiers;
    std::map<int, DeviceReference> _devices;
    std::map<int, LibusbConnection> _open;
    int _hotplugRegistration = 0;
    int _lastId = 0;
};

}  // namespace kelvo
