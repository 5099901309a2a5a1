/*
 * Links the USB controller to the device handlers. Controller events arrive through
 * `connectionEvent`, which opens an attached device after a delay, records it once connected and
 * announces its end. `send` makes a handler the current one and prepares an empty buffer,
 * `dataReceived` fills that buffer until the length the handler expects is reached, and
 * `completeReply` passes the bytes on. One device and one reply are handled at a time, so
 * `_connectedDevice`, `_currentDeviceHandler`, `_awaitsReply` and `_received` have to change
 * together and in the order used here.
 */
#include "communication/USBHandler.h"

#include "communication/CommandText.h"
#include "communication/DockingStations.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Text.h"
#include "platform/UsbHost.h"

#include <source_location>
#include <utility>

namespace kelvo {
namespace {

/// A device that has just appeared on the bus isn't ready to be opened yet.
constexpr auto CONNECT_DELAY = 1000ms;

/// The docking station's poll, which would fill the trace with a line every three seconds.
constexpr std::uint8_t POLL = 244;

// The default argument is evaluated at the call, so the trace names the calling function rather
// than this one.
void trace(const QString& message, std::source_location caller = std::source_location::current())
{
    Debug::debug(u"+++ USBHandler - "_s + message, caller);
}

/// Asked before a line with bytes in it is put together: a long log arrives in tens of thousands of chunks.
bool isTracing()
{
    return platformFacts().debugging;
}

QString stationTypeOf(const OrvelDevice& device)
{
    switch (device.pid) {
    case USBHandler::PID_R41WLX:
        return DockingStations::R41WLX;
    case USBHandler::PID_R9GPS:
        return DockingStations::R9GPS;
    default:
        return {};
    }
}

}  // namespace

int USBHandler::initMobileUSBService()
{
    // Other platforms get 0 as well, but no controller. `searchAttachedDevices()` checks for that.
    if (!Capabilities_helper::isAndroid() && !Capabilities_helper::isDesktop()) {
        trace(u"Keine USB unterstützung vorhanden"_s);
        return 0;
    }
    auto* host = RunScope::find<UsbHost>();
    if (!host || !host->isSupported())
        return UsbController::PLATFORM_NOT_SUPPORTED;

    _controller = std::make_unique<UsbController>(*host);
    _controller->setUsbListener(this);
    _controller->setSupportedDevices({{.vid = VID_KELVO, .pid = PID_R41WLX, .id = VID_PID_R41WLX},
                                      {.vid = VID_KELVO, .pid = PID_R9GPS, .id = VID_PID_R9GPS}});
    searchAttachedDevices();
    return 0;
}

void USBHandler::searchAttachedDevices()
{
    if (!_controller)
        return;
    if (const QList<OrvelDevice> attached = _controller->getAttachedDevices(); attached.size() == 1)
        connectLater(attached.first());
}

void USBHandler::connectLater(const OrvelDevice& device)
{
    // Keyed by device id, so a search and an attach notice for the same device leave one pending
    // connect rather than two.
    _pendingConnects[device.id] = scheduler().after(CONNECT_DELAY, [this, id = device.id] { connectMobilDevice(id); });
}

void USBHandler::connectMobilDevice(int deviceId)
{
    _pendingConnects.erase(deviceId);
    // The result is merely traced. The device counts as connected once DEVICE_CONNECTED arrives in
    // `connectionEvent`.
    const int result = _controller->connectDevice(deviceId);
    trace(u"connectDevice %1: %2"_s.arg(deviceId).arg(result));
}

void USBHandler::connectionEvent(int status, const OrvelDevice& device)
{
    trace(u"connectionEvent %1, %2"_s.arg(status).arg(device.toString()));
    switch (status) {
    case UsbController::DEVICE_ATTACHED:
        connectLater(device);
        break;
    case UsbController::DEVICE_CONNECTED:
        onConnected(device);
        break;
    case UsbController::DEVICE_DETACHED:
        // A device unplugged during the connect delay must not be opened afterwards.
        _pendingConnects.erase(device.id);
        [[fallthrough]];
    case UsbController::DEVICE_CONNECTION_FAILED:
    case UsbController::DEVICE_DISCONNECTED:
    case UsbController::DEVICE_CONNECTION_LOST:
        onConnectionEnded(status, device);
        break;
    default:
        break;
    }
}

void USBHandler::onConnected(const OrvelDevice& device)
{
    // The newcomer takes over. Without a proper end, the handlers of both devices would share one receive buffer.
    if (const auto previous = _connectedDevice; previous && previous->id != device.id)
        onConnectionEnded(UsbController::DEVICE_CONNECTION_LOST, *previous);
    // Assigned after the previous device has been ended, because `onConnectionEnded` ignores a
    // device whose id differs from the recorded one.
    _connectedDevice = device;
    emit usbConnected({.usbPort = device.id, .dockingStation = stationTypeOf(device)});
}

// Ends the recorded device, or reports a failure when none is recorded. The end of some other
// device is ignored, so it can't interrupt the connected one. A confirmed disconnect leads to a
// new search, and a lost connection releases the handler. A detached device or a failed attempt is
// just announced.
void USBHandler::onConnectionEnded(int status, const OrvelDevice& device)
{
    if (_connectedDevice && _connectedDevice->id != device.id)
        return;
    // The record is emptied before anything is announced, so listeners already see no device and
    // `resetUSBService()` below doesn't disconnect a second time. The controller is told to close
    // only a device that was recorded and hasn't been reported as disconnected.
    if (std::exchange(_connectedDevice, std::nullopt) && status != UsbController::DEVICE_DISCONNECTED)
        _controller->disconnectDevice(device.id);
    emit usbDisconnected({});

    if (status == UsbController::DEVICE_DISCONNECTED)
        searchAttachedDevices();
    else if (status == UsbController::DEVICE_CONNECTION_LOST)
        resetUSBService();
}

void USBHandler::send(ByteSpan frame, DeviceHandler& handler)
{
    if (!_connectedDevice)
        return;
    // The handler, the empty buffer and the waiting flag are in place before the frame leaves, or
    // a quick reply would be dropped or added to leftovers of the last one. A handler that expects
    // 0 bytes waits for nothing, and whatever arrives then is dropped.
    _currentDeviceHandler = &handler;
    _received.clear();
    _awaitsReply = handler.currentBytesToReceive > 0;
    if (_awaitsReply)
        emit waitForDataEvent();

    if (isTracing() && !frame.empty() && frame.back() != POLL) {
        const auto sender = QString::fromLatin1(handler.metaObject()->className());
        trace(u"send, port: %1, %2: %3"_s.arg(handler.port(), sender, commandText(frame)));
    }
    // The handler's port is the device id as text.
    if (!_controller->sendData(handler.port().toInt(), frame))
        emit linkFailed(u"USBHandler > send: the device did not take the data"_s);
}

void USBHandler::dataReceived(int deviceId, ByteSpan data)
{
    // The pointer is null before the first `send`, after a reset, and also once the handler object
    // has been destroyed.
    if (!_currentDeviceHandler) {
        trace(u"USBHandler > dataReceived, currentDeviceHandler is null, ds: %1, port: %2"_s
                  .arg(_connectedDevice ? stationTypeOf(*_connectedDevice) : QString())
                  .arg(deviceId));
        return;
    }
    if (!_awaitsReply || !_connectedDevice || _connectedDevice->id != deviceId) {
        trace(u"dropping data that nobody awaits, port: %1: %2"_s.arg(deviceId).arg(commandText(data)));
        return;
    }

    _received.insert(_received.end(), data.begin(), data.end());
    const DeviceHandler& handler = *_currentDeviceHandler;
    // Worked out anew for each chunk, so the handler must not change these lengths while a reply
    // is under way. With 64 bytes and a checksum of 1, 65 are expected: 60 bytes keep waiting, 5
    // more complete the reply, and 6 more make it too long.
    const std::size_t expected = handler.currentBytesToReceive + handler.currentReceiveChecksumLength;
    const auto describeReply = [&] {
        return u"dataReceived, command: %1, received: %2, expected: %3"_s.arg(
            handler.currentCommand, QString::number(_received.size()), QString::number(expected));
    };
    if (isTracing() && handler.currentCommand != QString::number(POLL))
        trace(describeReply() + u", data: "_s + commandText(data));

    if (_received.size() < expected) {
        emit waitForDataEvent();
    } else if (_received.size() == expected) {
        completeReply();
    } else {
        // The surplus can't be told from the reply, so later chunks are dropped until the next
        // `send`.
        _awaitsReply = false;
        emit replyTooLong(u"USBHandler > "_s + describeReply());
    }
}

void USBHandler::completeReply()
{
    // Cleared before the signal, since a listener may send the next command from within it.
    // Clearing it afterwards would drop that command's reply. The bytes are moved out for the same
    // reason: `send` empties the buffer.
    _awaitsReply = false;
    emit usbComplete({.command = _currentDeviceHandler->currentCommand,
                      .data = std::exchange(_received, {}),
                      .startAdress = _currentDeviceHandler->currentStartAdrr});
}

void USBHandler::resetLastReceveidData()
{
    if (isTracing() && !_received.empty())
        trace(u"resetLastReceveidData: "_s + commandText(_received));
    _received.clear();
    _awaitsReply = false;
}

void USBHandler::resetUSBService()
{
    trace(u"resetUSBService"_s);
    // The device stays recorded until the extension confirms, and that notice leads to the reconnection.
    if (_connectedDevice)
        _controller->disconnectDevice(_connectedDevice->id);
    // Forgotten before it is released, so anything that calls back during the release finds no
    // current handler.
    if (DeviceHandler* handler = std::exchange(_currentDeviceHandler, nullptr))
        handler->destructor();
}

void USBHandler::debugInfo(const QString& text)
{
    trace(text);
}

void USBHandler::hostFailed(int deviceId, const QString& message)
{
    // With no device connected, the failure belongs to the link, for example when opening one
    // failed. With device 3 connected, a failure of device 5 is reported apart.
    if (_connectedDevice && _connectedDevice->id != deviceId)
        emit otherDeviceFailed(message);
    else
        emit linkFailed(message);
}

}  // namespace kelvo
