/*
 * Turns what a subclass reports about devices into status and failure signals, and the JSON calls
 * into open, write and close. Every reported device is remembered, and the supported list is
 * applied at the time of use, so a later list also covers devices reported before it. A lost
 * connection is only marked and keeps its entry until it is disconnected or opened again. All
 * notices pass through one queue, emptied by a scheduler call without delay, so listeners run
 * after the posting call has returned.
 */
#include "platform/UsbHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace kelvo {
namespace {

QJsonObject describe(const auto& device)
{
    return {{u"deviceVID"_s, device.vendorId}, {u"devicePID"_s, device.productId}, {u"deviceID"_s, device.id}};
}

QString compactText(const auto& json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// One bad element rejects the whole text, so a device never gets part of a message. An empty array
// is valid and gives no bytes.
std::optional<Bytes> parseBytes(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    Bytes bytes;
    for (const auto element : document.array()) {
        // Whatever is not a whole number becomes -1 and fails the range check like 256 does: [0,
        // 255] gives two bytes, [0, 256] and ["1"] give none.
        const int value = element.toInt(-1);
        if (!std::in_range<std::uint8_t>(value))
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// A long log arrives in some 30,000 chunks, and going through a JSON document would take several times as long.
QString dataText(int deviceId, ByteSpan bytes)
{
    std::string text = R"({"deviceID":)" + std::to_string(deviceId) + R"(,"data":[)";
    for (const std::uint8_t byte : bytes) {
        // Only the first value directly follows the bracket, so the bytes 7 and 255 become
        // [7,255].
        if (text.back() != '[')
            text += ',';
        // Three characters hold the longest value, 255, so the conversion can't run out of room.
        std::array<char, 3> digits{};
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), byte).ptr);
    }
    text += "]}";
    return QString::fromLatin1(text.data(), std::ssize(text));
}

}  // namespace

void UsbHost::setDebugMode(bool enabled)
{
    _debugMode = enabled;
}

void UsbHost::setSupportedDevices(const QString& ids)
{
    const QJsonArray numbers = QJsonDocument::fromJson(ids.toUtf8()).array();
    _supported.clear();
    // Steps through whole pairs; an odd number at the end is ignored, and a text that is no array
    // leaves the list empty.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        _supported.push_back({.vendorId = numbers[i].toInt(), .productId = numbers[i + 1].toInt()});
}

QString UsbHost::getAttachedDevices() const
{
    QJsonArray list;
    for (const auto& [id, device] : _attached)
        if (isWanted(device))
            list.append(describe(device));
    return compactText(list);
}

QString UsbHost::getConnectedDevices() const
{
    QJsonArray list;
    for (const auto& [id, connection] : _connections)
        if (!connection.lost)
            list.append(describe(connection.device));
    return compactText(list);
}

// A refused open also returns TRYING_TO_CONNECT. The outcome is told only by the notices, which
// are still queued when this returns.
int UsbHost::connectDevice(int deviceID)
{
    const auto found = _attached.find(deviceID);
    if (found == _attached.end() || !isWanted(found->second))
        return DEVICE_NOT_FOUND;
    if (isLive(deviceID))
        return ALREADY_CONNECTED;

    // A copy, because the entry in _attached would be gone if reportDetached() ran during open().
    const Device device = found->second;
    switch (open(deviceID)) {
    case OpenResult::Opened:
        // Overwrites a lost connection of the same id, which isLive() has let through; its close()
        // was already called when it was lost.
        _connections[deviceID] = {.device = device};
        postStatus(u"deviceConnected"_s, device);
        return TRYING_TO_CONNECT;
    case OpenResult::AccessDenied:
        reportFailure(deviceID, u"Access to the USB device was denied. Copy the udev rule 70-kelvo-companion.rules to "
                                "/etc/udev/rules.d, then plug the device in again."_s);
        break;
    case OpenResult::Busy:
        reportFailure(deviceID, u"Another program is using the USB device. Close it, then plug the device in again."_s);
        break;
    case OpenResult::Failed:
        reportFailure(deviceID, u"The USB device could not be opened. Plug it in again."_s);
        break;
    }
    postStatus(u"deviceConnectionFailed"_s, device);
    return TRYING_TO_CONNECT;
}

void UsbHost::disconnectDevice(int deviceID)
{
    const auto node = _connections.extract(deviceID);
    if (node.empty())
        return;
    // A lost connection was closed in reportConnectionLost(), and a second close() would break the
    // rule of one for each successful open.
    if (!node.mapped().lost)
        close(deviceID);
    // Data still in the queue would otherwise arrive after the caller has ended the connection.
    // Status notices and failures stay.
    std::erase_if(_notices, [deviceID](const Notice& notice) {
        return notice.kind == Notice::Kind::Data && notice.deviceId == deviceID;
    });
    postStatus(u"deviceDisconnected"_s, node.mapped().device);
}

bool UsbHost::sendData(int deviceID, const QString& data)
{
    const std::optional<Bytes> bytes = parseBytes(data);
    return bytes && isLive(deviceID) && write(deviceID, *bytes);
}

void UsbHost::reportAttached(const Device& device)
{
    _attached[device.id] = device;
    if (isWanted(device))
        postStatus(u"deviceAttached"_s, device);
}

void UsbHost::reportDetached(int deviceId)
{
    // Does nothing for a device that isn't connected, so a second report of the same unplugging
    // posts no notice at all.
    reportConnectionLost(deviceId);
    const auto node = _attached.extract(deviceId);
    if (!node.empty() && isWanted(node.mapped()))
        postStatus(u"deviceDetached"_s, node.mapped());
}

void UsbHost::reportData(int deviceId, ByteSpan bytes)
{
    if (isLive(deviceId) && !bytes.empty()) {
        post({.kind = Notice::Kind::Data,
              .code = u"dataReceived"_s,
              .text = dataText(deviceId, bytes),
              .deviceId = deviceId});
    }
}

void UsbHost::reportConnectionLost(int deviceId)
{
    if (!isLive(deviceId))
        return;
    Connection& connection = _connections.at(deviceId);
    // Marked before close(), so that anything a subclass reports from there finds the connection
    // no longer live and can't end it twice.
    connection.lost = true;
    close(deviceId);
    postStatus(u"deviceConnectionLost"_s, connection.device);
}

void UsbHost::reportFailure(int deviceId, const QString& message)
{
    post({.kind = Notice::Kind::Failure, .text = message, .deviceId = deviceId});
}

bool UsbHost::isWanted(const Device& device) const
{
    return std::ranges::any_of(_supported, [&device](const Device& supported) {
        return supported.vendorId == device.vendorId && supported.productId == device.productId;
    });
}

bool UsbHost::isLive(int deviceId) const
{
    const auto found = _connections.find(deviceId);
    return found != _connections.end() && !found->second.lost;
}

void UsbHost::postStatus(const QString& code, const Device& device)
{
    const QString level = compactText(describe(device));
    // The debug text goes into the same queue just ahead of the notice that it describes.
    if (_debugMode)
        post({.code = u"debugInfo"_s, .text = code + u' ' + level});
    post({.code = code, .text = level});
}

void UsbHost::post(Notice notice)
{
    // A queue that isn't empty already has its delivery scheduled or running, so only the first
    // notice schedules one.
    if (_notices.empty())
        _delivery = scheduler().after(0ms, [this] { deliverNotices(); });
    _notices.push_back(std::move(notice));
}

void UsbHost::deliverNotices()
{
    while (!_notices.empty()) {
        // Taken out of the queue before the signal, because a listener may call back and add
        // notices or, by disconnecting, erase some. The loop also delivers what is added
        // meanwhile.
        const Notice notice = std::move(_notices.front());
        _notices.pop_front();
        if (notice.kind == Notice::Kind::Failure)
            emit failed(notice.text, notice.deviceId);
        else
            emit status(notice.code, notice.text);
    }
}

}  // namespace kelvo
