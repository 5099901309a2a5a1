#pragma once

#include "communication/usb/OrvelDevice.h"
#include "platform/Bytes.h"

#include <QString>

namespace kelvo {

/// What `UsbController` turns the extension's notices into.
class UsbListener
{
public:
    UsbListener() = default;
    Q_DISABLE_COPY_MOVE(UsbListener)
    virtual ~UsbListener() = default;

    virtual void dataReceived(int deviceId, ByteSpan data) = 0;
    /// The status is one of `UsbController::DEVICE_CONNECTED` to `DEVICE_DETACHED`.
    virtual void connectionEvent(int status, const OrvelDevice& device) = 0;
    virtual void debugInfo(const QString& text) = 0;
    /// A device couldn't be opened or written to. The message is for the user.
    virtual void hostFailed(int deviceId, const QString& message) = 0;
};

}  // namespace kelvo
