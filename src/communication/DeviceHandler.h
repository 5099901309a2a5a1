#pragma once

#include "communication/DeviceEvents.h"
#include "core/logging/ErrorSource.h"
#include "platform/Bytes.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>

namespace kelvo {

class DeviceCommunicationHandler;

/// Base of everything that talks to a device through the command service.
///
/// An error or an unplugged cable resets the session, often from inside a call or an `emit` of the handler itself,
/// and the reset releases the handler with `destructor`. Code that goes on after such a call therefore asks
/// `isReleased` first.
class DeviceHandler : public ErrorSource
{
    Q_OBJECT

public:
    using ReplyAction = std::function<void(ByteSpan reply)>;

    DeviceHandler();

    /// The id of the USB device that the handler talks to.
    [[nodiscard]] const QString& port() const { return _port; }
    /// Also puts a released handler back into service.
    void setPort(const QString& port);

    /// Releases the handler: it stops whatever it was doing, sends nothing more and leaves the error collector. The
    /// object lives on, and releasing it twice is harmless.
    virtual void destructor();
    [[nodiscard]] bool isReleased() const { return _released; }

    /// Runs a named load or write command. One that finds the command service busy is queued.
    virtual void loadFromKX(const QString& type);
    virtual void sendToKX(const QString& type);

    /// Sends the frame that the command text stands for, and hands the reply of that length to the action.
    void request(const QString& command, std::size_t replyLength, ReplyAction onReply);
    /// The same for a frame that its command text doesn't spell out.
    void request(const QString& command, ByteSpan frame, std::size_t replyLength, ReplyAction onReply);
    /// Sends bytes that the device doesn't answer. False when the handler is released, perhaps by this very send.
    [[nodiscard]] bool post(ByteSpan frame);
    /// Stops listening for the reply to the last `request`.
    void abandonRequest();

    /// Whether the command service's receive watch covers the reply now awaited.
    [[nodiscard]] virtual bool needsReceiveWatch() const { return false; }
    /// Whether the handler's next frame follows the reply just handled, so that nothing waiting may go before it.
    [[nodiscard]] virtual bool holdsTheLink() const { return false; }

    /// The frame in flight, for the transport.
    QString currentCommand;
    std::size_t currentBytesToReceive = 0;
    std::size_t currentReceiveChecksumLength = 0;
    QString currentStartAdrr;

signals:
    void progessEvent(const kelvo::CustomProgressEvent& event);

protected:
    static DeviceCommunicationHandler& commandService();

    void returnToService();

    /// The command name being carried out.
    QString currentType;

private:
    void onUsbComplete(const DeviceDataCompleteEvent& event);

    QString _port;
    bool _released = false;
    ReplyAction _onReply;
    QMetaObject::Connection _replies;
};

}  // namespace kelvo
