#include "communication/DeviceHandler.h"

#include "communication/CommandText.h"
#include "communication/DeviceCommunicationHandler.h"
#include "core/logging/ErrorLogging.h"

#include <utility>

namespace kelvo {

DeviceHandler::DeviceHandler()
{
    returnToService();
}

void DeviceHandler::setPort(const QString& port)
{
    _port = port;
    returnToService();
}

void DeviceHandler::destructor()
{
    _released = true;
    abandonRequest();
    ErrorLogging::getInstance().removeTarget(this);
}

void DeviceHandler::loadFromKX(const QString& /*type*/) {}

void DeviceHandler::sendToKX(const QString& /*type*/) {}

void DeviceHandler::request(const QString& command, std::size_t replyLength, ReplyAction onReply)
{
    request(command, generateNativeProzessBuffer(command), replyLength, std::move(onReply));
}

void DeviceHandler::request(const QString& command, ByteSpan frame, std::size_t replyLength, ReplyAction onReply)
{
    if (_released)
        return;
    currentCommand = command;
    currentBytesToReceive = replyLength;
    _onReply = std::move(onReply);
    disconnect(_replies);
    _replies =
        connect(&commandService(), &DeviceCommunicationHandler::usbComplete, this, &DeviceHandler::onUsbComplete);
    commandService().sendToDevice(frame, *this);
}

bool DeviceHandler::post(ByteSpan frame)
{
    if (_released)
        return false;
    currentCommand.clear();
    currentBytesToReceive = 0;
    commandService().sendToDevice(frame, *this);
    commandService().resetLastReceveidData();
    return !_released;
}

void DeviceHandler::abandonRequest()
{
    disconnect(_replies);
    _onReply = nullptr;
    commandService().withdraw(*this);
}

DeviceCommunicationHandler& DeviceHandler::commandService()
{
    return DeviceCommunicationHandler::getInstance();
}

void DeviceHandler::returnToService()
{
    _released = false;
    ErrorLogging::getInstance().addTarget(this);
}

void DeviceHandler::onUsbComplete(const DeviceDataCompleteEvent& event)
{
    if (event.command != currentCommand || event.data.size() < currentBytesToReceive)
        return;
    disconnect(_replies);
    std::exchange(_onReply, nullptr)(event.data);
    if (!holdsTheLink())
        commandService().processNextCommandFromQueue();
}

}  // namespace kelvo
