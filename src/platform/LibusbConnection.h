#pragma once

#include "platform/Bytes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;
struct libusb_transfer;

namespace kelvo {

/// One opened USB device with its data interface claimed. It keeps reads pending all the time and writes
/// asynchronously. The callbacks run inside libusb's event handling, where the connection must not be destroyed.
class LibusbConnection
{
public:
    struct Callbacks
    {
        std::function<void(ByteSpan)> received;
        std::function<void(const QString& reason)> sendFailed;
        std::function<void()> lost;
    };

    LibusbConnection(libusb_context* context, Callbacks callbacks);
    ~LibusbConnection();
    Q_DISABLE_COPY_MOVE(LibusbConnection)

    /// Gives libusb's result code.
    int open(libusb_device* device);
    bool send(ByteSpan bytes);

private:
    struct Endpoint
    {
        std::uint8_t address = 0;
        std::uint8_t type = 0;
        std::uint16_t packetSize = 0;
    };

    struct Transfer
    {
        std::unique_ptr<libusb_transfer, void (*)(libusb_transfer*)> request;
        Bytes buffer;
    };

    int findEndpoints(libusb_device* device);
    int submit(const Endpoint& endpoint, Bytes buffer, unsigned timeoutMilliseconds);
    int submitRead();
    void finish(libusb_transfer* request);
    void endTransfers();

    libusb_context* _context;
    Callbacks _callbacks;
    std::unique_ptr<libusb_device_handle, void (*)(libusb_device_handle*)> _handle;
    int _interface = -1;
    Endpoint _in;
    Endpoint _out;
    std::list<Transfer> _transfers;
    /// The endpoint that the device has halted, which it remembers beyond this connection.
    std::uint8_t _halted = 0;
    bool _claimed = false;
    bool _closing = false;
};

}  // namespace kelvo
