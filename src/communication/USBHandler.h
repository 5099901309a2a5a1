#pragma once

#include "communication/DeviceEvents.h"
#include "communication/DeviceHandler.h"
#include "communication/usb/OrvelDevice.h"
#include "communication/usb/UsbController.h"
#include "communication/usb/UsbListener.h"
#include "platform/Bytes.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace kelvo {

/// The USB transport of the command service. It connects a supported device when one is attached, sends frames to it,
/// and gathers each reply until it has the length that the sender expects.
class USBHandler : public QObject, public UsbListener
{
    Q_OBJECT

public:
    static constexpr int VID_KELVO = 0x2D00;
    static constexpr int PID_R41WLX = 0x2000;
    static constexpr int PID_R9GPS = 0x2001;
    static constexpr int VID_PID_R41WLX = 0x2000'2D00;
    static constexpr int VID_PID_R9GPS = 0x2001'2D00;

    /// Gives 0, or `UsbController::PLATFORM_NOT_SUPPORTED`.
    [[nodiscard]] int initMobileUSBService();
    /// Connects the attached device, if there is exactly one.
    void searchAttachedDevices();

    void send(ByteSpan frame, DeviceHandler& handler);

    /// Empties the receive buffer. Until the next `send`, whatever arrives is dropped.
    void resetLastReceveidData();
    [[nodiscard]] ByteSpan getLastReceivedData() const { return _received; }

    /// Disconnects the device, and releases and forgets the current handler.
    void resetUSBService();

    [[nodiscard]] const std::optional<OrvelDevice>& connectedDevice() const { return _connectedDevice; }
    /// The handler that sent last.
    [[nodiscard]] DeviceHandler* currentDeviceHandler() const { return _currentDeviceHandler; }

    void dataReceived(int deviceId, ByteSpan data) override;
    void connectionEvent(int status, const OrvelDevice& device) override;
    void debugInfo(const QString& text) override;
    void hostFailed(int deviceId, const QString& message) override;

signals:
    void usbConnected(const kelvo::USBConnectedEvent& event);
    void usbDisconnected(const kelvo::USBConnectedEvent& event);
    void usbComplete(const kelvo::DeviceDataCompleteEvent& event);
    /// A reply is awaited, or the rest of one.
    void waitForDataEvent();
    /// A reply has passed its expected length and so will never complete.
    void replyTooLong(const QString& message);
    /// A device couldn't be opened, or a frame didn't reach it.
    void linkFailed(const QString& message);
    /// The same for a device other than the connected one, whose work must go on.
    void otherDeviceFailed(const QString& message);

private:
    void connectLater(const OrvelDevice& device);
    void connectMobilDevice(int deviceId);
    void onConnected(const OrvelDevice& device);
    void onConnectionEnded(int status, const OrvelDevice& device);
    void completeReply();

    std::unique_ptr<UsbController> _controller;
    /// By device id.
    std::map<int, Timer> _pendingConnects;
    std::optional<OrvelDevice> _connectedDevice;
    QPointer<DeviceHandler> _currentDeviceHandler;
    bool _awaitsReply = false;
    Bytes _received;
};

}  // namespace kelvo
