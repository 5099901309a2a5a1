#pragma once

#include "communication/usb/OrvelDevice.h"
#include "platform/Bytes.h"
#include "platform/UsbHost.h"

#include <QList>
#include <QObject>
#include <QString>

namespace kelvo {

class UsbListener;

/// The wrapper of the USB extension. It turns typed calls into the extension's JSON texts, and the extension's status
/// notices into calls on one listener.
class UsbController : public QObject
{
    Q_OBJECT

public:
    /// The statuses of `UsbListener::connectionEvent`.
    static constexpr int DEVICE_CONNECTED = 1;
    static constexpr int DEVICE_CONNECTION_FAILED = 2;
    static constexpr int DEVICE_DISCONNECTED = 3;
    static constexpr int DEVICE_CONNECTION_LOST = 4;
    static constexpr int DEVICE_ATTACHED = 5;
    static constexpr int DEVICE_DETACHED = 6;

    /// The results of `connectDevice`.
    static constexpr int ALREADY_CONNECTED = UsbHost::ALREADY_CONNECTED;
    static constexpr int TRYING_TO_CONNECT = UsbHost::TRYING_TO_CONNECT;
    static constexpr int REQUESTING_PERMISSION = 13;
    static constexpr int DEVICE_NOT_FOUND = UsbHost::DEVICE_NOT_FOUND;

    /// The error id of starting USB where there is no USB host service.
    static constexpr int PLATFORM_NOT_SUPPORTED = 1337;

    explicit UsbController(UsbHost& context);

    void setDebugMode(bool enabled);
    void setUsbListener(UsbListener* listener);

    [[nodiscard]] bool isSupported() const;
    void setSupportedDevices(const QList<OrvelDevice>& devices);
    [[nodiscard]] QList<OrvelDevice> getAttachedDevices() const;
    [[nodiscard]] QList<OrvelDevice> getConnectedDevices() const;

    int connectDevice(int deviceID);
    void disconnectDevice(int deviceID);
    [[nodiscard]] bool sendData(int deviceID, ByteSpan data);

private:
    void onStatus(const QString& code, const QString& level);
    void onFailed(const QString& message, int deviceId);
    void trace(const QString& call) const;

    UsbHost& _context;
    bool mDebugMode = false;
    UsbListener* mUsbListener = nullptr;
};

}  // namespace kelvo
