#include "platform/LibusbConnection.h"

#include <QDeadlineTimer>

#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

namespace kelvo {
namespace {

// Several reads wait in the kernel, so that the device can go on sending while the UI thread draws a frame.
constexpr int PENDING_READS = 32;
constexpr unsigned NO_TIMEOUT = 0;
constexpr unsigned SEND_TIMEOUT_MILLISECONDS = 5000;
constexpr std::chrono::milliseconds GRACE_FOR_LAST_SEND{200};
constexpr std::uint16_t PACKET_SIZE_MASK = 0x7FF;

void handleEventsBriefly(libusb_context* context)
{
    timeval timeout{.tv_sec = 0, .tv_usec = 10'000};
    libusb_handle_events_timeout_completed(context, &timeout, nullptr);
}

}  // namespace

LibusbConnection::LibusbConnection(libusb_context* context, Callbacks callbacks)
    : _context(context), _callbacks(std::move(callbacks)), _handle(nullptr, libusb_close)
{
}

LibusbConnection::~LibusbConnection()
{
    _closing = true;
    endTransfers();
    if (_halted != 0)
        libusb_clear_halt(_handle.get(), _halted);
    if (_claimed)
        libusb_release_interface(_handle.get(), _interface);
}

int LibusbConnection::open(libusb_device* device)
{
    if (const int result = findEndpoints(device); result != LIBUSB_SUCCESS)
        return result;
    libusb_device_handle* handle = nullptr;
    if (const int result = libusb_open(device, &handle); result != LIBUSB_SUCCESS)
        return result;
    _handle.reset(handle);

    // A serial or HID driver may have bound the interface. It gets it back when the interface is released.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    int result = libusb_claim_interface(handle, _interface);
    _claimed = result == LIBUSB_SUCCESS;
    for (int i = 0; i < PENDING_READS && result == LIBUSB_SUCCESS; ++i)
        result = submitRead();
    return result;
}

bool LibusbConnection::send(ByteSpan bytes)
{
    return submit(_out, Bytes(bytes.begin(), bytes.end()), SEND_TIMEOUT_MILLISECONDS) == LIBUSB_SUCCESS;
}

/// Takes the first interface that can carry data both ways: by bulk transfers if there is one, else by interrupt.
int LibusbConnection::findEndpoints(libusb_device* device)
{
    libusb_config_descriptor* config = nullptr;
    if (const int result = libusb_get_active_config_descriptor(device, &config); result != LIBUSB_SUCCESS)
        return result;
    const std::unique_ptr<libusb_config_descriptor, void (*)(libusb_config_descriptor*)> owner(
        config, libusb_free_config_descriptor);

    for (const std::uint8_t type : {LIBUSB_TRANSFER_TYPE_BULK, LIBUSB_TRANSFER_TYPE_INTERRUPT}) {
        for (const libusb_interface& candidate : std::span(config->interface, config->bNumInterfaces)) {
            if (candidate.num_altsetting == 0)
                continue;
            const libusb_interface_descriptor& setting = *candidate.altsetting;
            _in = _out = {};
            for (const libusb_endpoint_descriptor& endpoint : std::span(setting.endpoint, setting.bNumEndpoints)) {
                if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == type) {
                    Endpoint& found = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN) != 0 ? _in : _out;
                    found = {.address = endpoint.bEndpointAddress,
                             .type = type,
                             .packetSize = static_cast<std::uint16_t>(endpoint.wMaxPacketSize & PACKET_SIZE_MASK)};
                }
            }
            if (_in.packetSize > 0 && _out.packetSize > 0) {
                _interface = setting.bInterfaceNumber;
                return LIBUSB_SUCCESS;
            }
        }
    }
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

int LibusbConnection::submit(const Endpoint& endpoint, Bytes buffer, unsigned timeoutMilliseconds)
{
    Transfer transfer{.request = {libusb_alloc_transfer(0), libusb_free_transfer}, .buffer = std::move(buffer)};
    libusb_transfer* request = transfer.request.get();
    if (request == nullptr)
        return LIBUSB_ERROR_NO_MEM;
    libusb_fill_bulk_transfer(
        request, _handle.get(), endpoint.address, transfer.buffer.data(), static_cast<int>(transfer.buffer.size()),
        [](libusb_transfer* done) { static_cast<LibusbConnection*>(done->user_data)->finish(done); }, this,
        timeoutMilliseconds);
    request->type = endpoint.type;

    const int result = libusb_submit_transfer(request);
    if (result == LIBUSB_SUCCESS)
        _transfers.push_back(std::move(transfer));
    return result;
}

int LibusbConnection::submitRead()
{
    // One packet per read. A longer read would wait for ever when a reply happens to fill its last packet.
    return submit(_in, Bytes(_in.packetSize), NO_TIMEOUT);
}

void LibusbConnection::finish(libusb_transfer* request)
{
    const auto found = std::ranges::find(_transfers, request, [](const Transfer& each) { return each.request.get(); });
    const Transfer transfer = std::move(*found);
    _transfers.erase(found);

    if (request->status == LIBUSB_TRANSFER_STALL)
        _halted = request->endpoint;
    const bool succeeded = request->status == LIBUSB_TRANSFER_COMPLETED;
    if (request->endpoint == _out.address) {
        if (!succeeded)
            _callbacks.sendFailed(QString::fromLatin1(libusb_error_name(request->status)));
        return;
    }
    if (_closing)
        return;
    if (succeeded)
        _callbacks.received(ByteSpan(transfer.buffer).first(static_cast<std::size_t>(request->actual_length)));
    if (!succeeded || submitRead() != LIBUSB_SUCCESS) {
        _closing = true;
        _callbacks.lost();
    }
}

/// A transfer may be freed only after its callback has run. The kernel gives cancelled ones back at once.
void LibusbConnection::endTransfers()
{
    // The last frame of a write awaits no reply, so it may still be on its way.
    const QDeadlineTimer grace(GRACE_FOR_LAST_SEND);
    const auto isSend = [this](const Transfer& transfer) { return transfer.request->endpoint == _out.address; };
    while (std::ranges::any_of(_transfers, isSend) && !grace.hasExpired())
        handleEventsBriefly(_context);

    for (const Transfer& transfer : _transfers)
        libusb_cancel_transfer(transfer.request.get());
    while (!_transfers.empty())
        handleEventsBriefly(_context);
}

}  // namespace kelvo
