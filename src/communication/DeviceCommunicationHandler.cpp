/*
 * Shares one USB link among the device handlers, one exchange at a time. `nativeProcessIsBusy`
 * guards the link: `sendToDevice` sets it, and a completed reply or a reset clears it. Whole
 * commands wait in `_commandQueue`, and single frames that met a busy link wait in `_sendRetries`.
 * The transport reports back by signals; a timeout or a failed link ends in `failLink`, which
 * raises the error and drops all waiting work.
 */
#include "communication/DeviceCommunicationHandler.h"

#include "communication/DeviceHandler.h"
#include "communication/USBHandler.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "core/logging/ErrorLogging.h"
#include "platform/RunScope.h"

#include <algorithm>
#include <utility>

namespace kelvo {

DeviceCommunicationHandler& DeviceCommunicationHandler::getInstance()
{
    return RunScope::instance<DeviceCommunicationHandler>();
}

void DeviceCommunicationHandler::setInstance(DeviceCommunicationHandler& service)
{
    RunScope::lend(service);
}

DeviceCommunicationHandler::DeviceCommunicationHandler()
{
    ErrorLogging::getInstance().addTarget(this);
    // On iOS `_transport` stays null and no signal is connected, which is why other methods test
    // it before use.
    if (Capabilities_helper::isIOS())
        return;

    _transport = std::make_unique<USBHandler>();
    const USBHandler* transport = _transport.get();
    connect(transport, &USBHandler::usbConnected, this, &DeviceCommunicationHandler::onUsbConnected);
    connect(transport, &USBHandler::usbDisconnected, this, &DeviceCommunicationHandler::onUsbDisconnected);
    connect(transport, &USBHandler::usbComplete, this, &DeviceCommunicationHandler::onUsbComplete);
    connect(transport, &USBHandler::waitForDataEvent, this, &DeviceCommunicationHandler::onWaitForData);
    connect(transport, &USBHandler::replyTooLong, this, &DeviceCommunicationHandler::onReplyTooLong);
    connect(transport, &USBHandler::linkFailed, this, &DeviceCommunicationHandler::failLink);
    // Trouble with another device raises only a warning and leaves the current link and its queue
    // alone.
    connect(transport, &USBHandler::otherDeviceFailed, this, [this](const QString& message) { raiseWarning(message); });
}

// Defined here because `std::unique_ptr` needs the complete `USBHandler` type to delete it.
DeviceCommunicationHandler::~DeviceCommunicationHandler() = default;

void DeviceCommunicationHandler::initCommunicationServices()
{
    if (_transport && _transport->initMobileUSBService() == UsbController::PLATFORM_NOT_SUPPORTED)
        Debug::error(u"USBHost ist auf dieser Platform nicht unterstützt"_s);
}

void DeviceCommunicationHandler::resetCommunicationService()
{
    Debug::debug(u"------------### resetCommunicationService ###------------"_s);
    // This clears the received data only if the link is busy, so the separate call below covers an
    // idle link.
    clearCommandQueue();
    _sendRetries.clear();
    resetLastReceveidData();
    _connectionMode = CONNECTION_MODE_NONE;
    if (_transport)
        _transport->resetUSBService();
}

// Without a connection the frame is dropped, not kept for later. On a busy link it is copied and
// tried again after `RETRY_INTERVAL`.
void DeviceCommunicationHandler::sendToDevice(ByteSpan frame, DeviceHandler& handler)
{
    if (!isConnected())
        return;
    if (nativeProcessIsBusy) {
        retryLater(frame, handler);
        return;
    }
    // Must be set before `send`: if the completion arrived within that call, setting it afterwards
    // would leave the link busy with nothing to wait for.
    nativeProcessIsBusy = true;
    _transport->send(frame, handler);
}

void DeviceCommunicationHandler::retryLater(ByteSpan frame, DeviceHandler& handler)
{
    // The frame is copied because a span doesn't own its bytes. List iterators stay valid while
    // other entries come and go, so the callback can keep the one to its own entry.
    const auto retry = _sendRetries.insert(_sendRetries.end(), {{frame.begin(), frame.end()}, &handler});
    retry->timer = scheduler().after(RETRY_INTERVAL, [this, retry] {
        // The entry is taken out before sending, because a link that is still busy makes
        // `sendToDevice` add a new one. Attempts aren't counted: they go on until the link is free
        // or the connection is gone.
        const SendRetry due = std::move(*retry);
        _sendRetries.erase(retry);
        sendToDevice(due.frame, *due.handler);
    });
}

// Also frees the link, so a frame can be sent although the last reply never completed.
void DeviceCommunicationHandler::resetLastReceveidData()
{
    if (_transport)
        _transport->resetLastReceveidData();
    onStopWaitForData();
    nativeProcessIsBusy = false;
}

ByteSpan DeviceCommunicationHandler::getLastReceivedData() const
{
    return _transport ? _transport->getLastReceivedData() : ByteSpan();
}

void DeviceCommunicationHandler::addToCommandQueue(const QString& type, const QString& commandMode,
                                                   DeviceHandler& handler)
{
    const Queueitem item{.type = type, .commandMode = commandMode, .deviceHandler = &handler};
    // Skips an item equal to one that still waits. A command already taken from the queue can be
    // added again while it runs.
    if (std::ranges::find(_commandQueue, item) == _commandQueue.end())
        _commandQueue.push_back(item);
}

void DeviceCommunicationHandler::processNextCommandFromQueue()
{
    // A command that sends no frame gets no reply either, which would leave those behind it waiting.
    while (isConnected() && !_commandQueue.empty() && !nativeProcessIsBusy) {
        // Copied and removed before the call, since the handler may itself add to the queue or
        // clear it.
        const Queueitem item = _commandQueue.front();
        _commandQueue.pop_front();
        if (item.commandMode == COMMAND_MODE_LOAD)
            item.deviceHandler->loadFromKX(item.type);
        else
            item.deviceHandler->sendToKX(item.type);
    }
    // Items are left over here when a command has made the link busy. A single timer looks again
    // later, and the check keeps repeated calls from starting more of them.
    if (isConnected() && !_commandQueue.empty() && !_queueRetry.isActive())
        _queueRetry = scheduler().after(RETRY_INTERVAL, [this] { processNextCommandFromQueue(); });
}

void DeviceCommunicationHandler::clearCommandQueue()
{
    _commandQueue.clear();
    _queueRetry.cancel();
    // A busy link is released too, so the reply to the command now running is given up.
    if (nativeProcessIsBusy)
        resetLastReceveidData();
}

// The queue and the retries hold plain pointers, so a handler must be withdrawn before it is
// destroyed. A frame already sent is not called back, and the link stays busy until its reply or a
// reset.
void DeviceCommunicationHandler::withdraw(const DeviceHandler& handler)
{
    std::erase_if(_commandQueue, [&handler](const Queueitem& item) { return item.deviceHandler == &handler; });
    _sendRetries.remove_if([&handler](const SendRetry& retry) { return retry.handler == &handler; });
}

void DeviceCommunicationHandler::setReceivedDataUncompleteInterval(std::chrono::milliseconds interval)
{
    _receiveWatchInterval = interval;
    // A watch already running is set again, so that the new interval applies to the current reply
    // and not just to the next.
    if (_receiveWatch.isActive())
        onWaitForData();
}

void DeviceCommunicationHandler::onWaitForData()
{
    // The transport must have a current handler here, and that handler decides whether a silent
    // device counts as a failure.
    if (!_transport->currentDeviceHandler()->needsReceiveWatch())
        return;
    _receiveWatch = scheduler().after(_receiveWatchInterval, [this] {
        failLink(u"USB > receivedDataUncomplete > timeout receivedDataUncomplete"_s);
    });
}

void DeviceCommunicationHandler::onStopWaitForData()
{
    _receiveWatch.cancel();
}

void DeviceCommunicationHandler::onUsbConnected(const USBConnectedEvent& event)
{
    _connectionMode = CONNECTION_MODE_USB;
    emit deviceConnected({.usbPort = QString::number(event.usbPort), .dockingStation = event.dockingStation});
}

void DeviceCommunicationHandler::onUsbDisconnected(const USBConnectedEvent& event)
{
    // The signal goes out before the reset, so directly connected listeners still find the
    // received data and the queue as they were.
    if (isConnected())
        emit deviceDisconnected({.usbPort = QString::number(event.usbPort), .dockingStation = event.dockingStation});
    resetCommunicationService();
}

void DeviceCommunicationHandler::onUsbComplete(const DeviceDataCompleteEvent& event)
{
    // Freed before the signal, so that a listener can send its next frame at once. Otherwise that
    // frame would have to wait for a retry.
    nativeProcessIsBusy = false;
    onStopWaitForData();
    emit usbComplete(event);
}

void DeviceCommunicationHandler::onReplyTooLong(const QString& message)
{
    // A reset would leave the device half flashed. The updaters have a fallback and a time limit of their own.
    if (isFirmwareTransferRunning())
        Debug::warning(message);
    else
        failLink(message);
}

// The reset hits all handlers, not only the one whose exchange failed: their queued commands and
// waiting frames are lost and must be requested again.
void DeviceCommunicationHandler::failLink(const QString& message)
{
    raiseError(message);
    resetCommunicationService();
}

}  // namespace kelvo
