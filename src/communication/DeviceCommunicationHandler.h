#pragma once

#include "communication/DeviceEvents.h"
#include "communication/Queueitem.h"
#include "core/logging/ErrorSource.h"
#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QString>

#include <chrono>
#include <deque>
#include <list>
#include <memory>

namespace kelvo {

class DeviceHandler;
class USBHandler;

/// The command service, through which every frame passes. It owns the USB transport, keeps one command in flight,
/// queues the commands that find it busy, and announces each complete reply.
class DeviceCommunicationHandler : public ErrorSource
{
    Q_OBJECT

public:
    static inline const QString COMMAND_MODE_LOAD = u"loadCommand"_s;
    static inline const QString COMMAND_MODE_SEND = u"sendCommand"_s;
    static inline const QString CONNECTION_MODE_NONE = u"connectionModeNone"_s;
    static inline const QString CONNECTION_MODE_USB = u"connectionModeUSB"_s;
    /// Between two tries of something that found the service busy.
    static constexpr std::chrono::milliseconds RETRY_INTERVAL{1000};

    /// The service given to `setInstance`, which in the app is the session manager; a plain one without that.
    static DeviceCommunicationHandler& getInstance();
    static void setInstance(DeviceCommunicationHandler& service);

    DeviceCommunicationHandler();
    ~DeviceCommunicationHandler() override;

    /// Starts USB. Where that fails the app runs without.
    void initCommunicationServices();

    /// Ends whatever is in flight or waiting and drops the USB device. A lone device is connected anew a second later.
    virtual void resetCommunicationService();

    [[nodiscard]] const QString& connectionMode() const { return _connectionMode; }
    [[nodiscard]] bool isConnected() const { return _connectionMode == CONNECTION_MODE_USB; }
    [[nodiscard]] virtual bool isFirmwareTransferRunning() const { return false; }

    /// Sends the frame now, or as soon as a retry finds the service free. Without a device it is dropped.
    void sendToDevice(ByteSpan frame, DeviceHandler& handler);

    /// Gives up on the reply now awaited, which frees the service.
    void resetLastReceveidData();
    [[nodiscard]] ByteSpan getLastReceivedData() const;

    /// A command that is queued already isn't queued again.
    void addToCommandQueue(const QString& type, const QString& commandMode, DeviceHandler& handler);
    /// The service starts no queued command by itself: a handler calls this when it has dealt with a reply.
    void processNextCommandFromQueue();
    void clearCommandQueue();
    /// Drops the handler's queued commands and the frames that it is still trying to send.
    void withdraw(const DeviceHandler& handler);

    /// How long the receive watch waits for the next bytes of a reply that it covers.
    [[nodiscard]] std::chrono::milliseconds receivedDataUncompleteInterval() const { return _receiveWatchInterval; }
    void setReceivedDataUncompleteInterval(std::chrono::milliseconds interval);
    void onStopWaitForData();

    /// A command is in flight.
    bool nativeProcessIsBusy = false;

signals:
    void deviceConnected(const kelvo::DeviceConnectionEvent& event);
    void deviceDisconnected(const kelvo::DeviceConnectionEvent& event);
    void usbComplete(const kelvo::DeviceDataCompleteEvent& event);

    /// The docking station has answered the switch to its bootloader, or was in it already.
    void bootloaderModeChangedEvent();
    /// The docking station has accepted that step of its update.
    void startProgramEvent();
    void eraseFlashRomEvent();
    void sendALineEvent();
    void startVerificationEvent();
    void endProgAndRunEvent();

protected:
    void onWaitForData();

private:
    struct SendRetry
    {
        Bytes frame;
        DeviceHandler* handler = nullptr;
        Timer timer;
    };

    void onUsbConnected(const USBConnectedEvent& event);
    void onUsbDisconnected(const USBConnectedEvent& event);
    void onUsbComplete(const DeviceDataCompleteEvent& event);
    void onReplyTooLong(const QString& message);
    void failLink(const QString& message);
    void retryLater(ByteSpan frame, DeviceHandler& handler);

    /// Null on iOS.
    std::unique_ptr<USBHandler> _transport;
    QString _connectionMode = CONNECTION_MODE_NONE;
    std::deque<Queueitem> _commandQueue;
    std::list<SendRetry> _sendRetries;
    Timer _queueRetry;
    std::chrono::milliseconds _receiveWatchInterval{20'000};
    Timer _receiveWatch;
};

}  // namespace kelvo
