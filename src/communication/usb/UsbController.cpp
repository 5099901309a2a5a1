#include "communication/usb/UsbController.h"

#include "communication/CommandText.h"
#include "communication/usb/UsbListener.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdint>
#include <utility>

namespace kelvo {
namespace {

constexpr auto STATUS_CODES = std::to_array<std::pair<QStringView, int>>({
    {u"deviceConnected", UsbController::DEVICE_CONNECTED},
    {u"deviceConnectionFailed", UsbController::DEVICE_CONNECTION_FAILED},
    {u"deviceDisconnected", UsbController::DEVICE_DISCONNECTED},
    {u"deviceConnectionLost", UsbController::DEVICE_CONNECTION_LOST},
    {u"deviceAttached", UsbController::DEVICE_ATTACHED},
    {u"deviceDetached", UsbController::DEVICE_DETACHED},
});

QJsonDocument parse(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

QString toText(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

OrvelDevice toDevice(const QJsonObject& object)
{
    return {.vid = object[u"deviceVID"].toInt(-1),
            .pid = object[u"devicePID"].toInt(-1),
            .id = object[u"deviceID"].toInt(-1)};
}

QList<OrvelDevice> toDevices(const QString& text)
{
    QList<OrvelDevice> devices;
    for (const auto element : parse(text).array())
        devices << toDevice(element.toObject());
    return devices;
}

/// The extension may hand bytes over signed: -1 is 255.
Bytes toUnsignedBytes(const QJsonArray& values)
{
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(values.size()));
    for (const auto value : values)
        bytes.push_back(static_cast<std::uint8_t>(value.toInt()));
    return bytes;
}

}  // namespace

UsbController::UsbController(UsbHost& context) : _context(context)
{
    setDebugMode(false);
}

void UsbController::setDebugMode(bool enabled)
{
    mDebugMode = enabled;
    trace(u"setDebugMode: true"_s);
    _context.setDebugMode(enabled);
}

void UsbController::setUsbListener(UsbListener* listener)
{
    mUsbListener = listener;
    _context.disconnect(this);
    if (listener) {
        connect(&_context, &UsbHost::status, this, &UsbController::onStatus);
        connect(&_context, &UsbHost::failed, this, &UsbController::onFailed);
    }
}

bool UsbController::isSupported() const
{
    trace(u"isSupported"_s);
    if (Capabilities_helper::isWindows() || Capabilities_helper::isMac())
        return true;
    return (Capabilities_helper::isAndroid() || Capabilities_helper::isLinux()) && _context.isSupported();
}

void UsbController::setSupportedDevices(const QList<OrvelDevice>& devices)
{
    QJsonArray ids;
    for (const OrvelDevice& device : devices)
        ids << device.vid << device.pid;
    const QString text = toText(ids);
    trace(u"setSupportedDevices: "_s + text);
    _context.setSupportedDevices(text);
}

QList<OrvelDevice> UsbController::getAttachedDevices() const
{
    trace(u"getAttachedDevices"_s);
    return toDevices(_context.getAttachedDevices());
}

QList<OrvelDevice> UsbController::getConnectedDevices() const
{
    trace(u"getConnectedDevices"_s);
    return toDevices(_context.getConnectedDevices());
}

int UsbController::connectDevice(int deviceID)
{
    trace(u"connectDevice: %1"_s.arg(deviceID));
    return _context.connectDevice(deviceID);
}

void UsbController::disconnectDevice(int deviceID)
{
    trace(u"disconnectDevice: %1"_s.arg(deviceID));
    _context.disconnectDevice(deviceID);
}

bool UsbController::sendData(int deviceID, ByteSpan data)
{
    const QString text = u'[' + commandText(data).replace(u' ', u',') + u']';
    trace(u"sendData: %1 %2"_s.arg(deviceID).arg(text));
    return _context.sendData(deviceID, text);
}

void UsbController::onStatus(const QString& code, const QString& level)
{
    if (code == u"dataReceived") {
        const QJsonObject notice = parse(level).object();
        mUsbListener->dataReceived(notice[u"deviceID"].toInt(-1), toUnsignedBytes(notice[u"data"].toArray()));
        return;
    }
    if (code == u"debugInfo") {
        mUsbListener->debugInfo(level);
        return;
    }
    for (const auto& [name, status] : STATUS_CODES) {
        if (code == name)
            mUsbListener->connectionEvent(status, toDevice(parse(level).object()));
    }
}

void UsbController::onFailed(const QString& message, int deviceId)
{
    mUsbListener->hostFailed(deviceId, message);
}

void UsbController::trace(const QString& call) const
{
    if (mDebugMode)
        Debug::debug(u"[UcbController] "_s + call);
}

}  // namespace kelvo
