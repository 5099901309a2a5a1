#include "communication/firmware/R9GPSFirmwareTransfer.h"

#include "communication/CommandText.h"
#include "communication/DeviceCommunicationHandler.h"
#include "communication/DeviceHandler.h"
#include "core/debug/Debug.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace kelvo {
namespace {

constexpr auto STEP_INTERVAL = 1000ms;
constexpr auto PACKAGE_INTERVAL = 30ms;
/// The bridge chip may enter its download mode without saying so.
constexpr auto FALLBACK_DELAY = 4000ms;

constexpr std::size_t LINE_LENGTH = R9GPSFirmwareTransfer::BLOCK_LENGTH_R9GPS + 1;

/// What the unit answers. Only the lengths count; the bytes aren't compared.
constexpr std::array FW_START_UPDATE_ACK{167, 8, 0, 0, 4, 0, 1, 180};
constexpr std::array FW_DFU_MODE_ACK{177, 6, 0, 0, 0, 13};
constexpr std::array FW_ERASE_ACK{19, 177, 6, 0, 1, 0, 13, 177, 6, 0, 1, 0, 13, 35, 17};
constexpr std::array FW_SEND_PACKAGES_ACK{19, 17};
constexpr std::array FW_END_ACK{19, 178, 6, 0, 0, 0, 13, 178, 6, 0, 0, 0, 13};

QString formatted(ByteSpan bytes)
{
    QStringList values;
    for (const std::uint8_t byte : bytes)
        values << u"[%1] %2"_s.arg(values.size()).arg(byte, 0, 16);
    return u"%1 bytes: %2"_s.arg(bytes.size()).arg(values.join(u", "_s));
}

}  // namespace

bool R9GPSFirmwareTransfer::endsInFinalPackage(std::size_t imageSize)
{
    // A last line of one byte would make a package of none.
    return imageSize % LINE_LENGTH > 1;
}

bool R9GPSFirmwareTransfer::dropsOnlyLineEnds(ByteSpan image)
{
    // A carriage return before the line feed goes to the unit with its line: an image cut off after one still lacks
    // the line feed.
    constexpr std::uint8_t LINE_END = '\n';
    if (image.empty() || image.back() != LINE_END)
        return false;
    for (std::size_t position = BLOCK_LENGTH_R9GPS; position < image.size(); position += LINE_LENGTH) {
        if (image[position] != LINE_END)
            return false;
    }
    return true;
}

R9GPSFirmwareTransfer::R9GPSFirmwareTransfer(DeviceHandler& handler, Callbacks callbacks)
    : _handler(handler), _callbacks(std::move(callbacks))
{
}

void R9GPSFirmwareTransfer::start(Bytes image)
{
    _image = std::move(image);
    _position = 0;
    Debug::info(u"fw update bytes: %1"_s.arg(_image.size()));
    Debug::info(u"fw update lines: %1, bytes: %2"_s.arg(_image.size() / BLOCK_LENGTH_R9GPS).arg(_image.size()));
    sendCommand(u"Command for set STM to bridge the UART data between PCSW and EPSON MCU: "_s, FW_START_UPDATE_COMMAND,
                FW_START_UPDATE_ACK.size(), &R9GPSFirmwareTransfer::onBridged);
}

void R9GPSFirmwareTransfer::stop()
{
    _interval.cancel();
    _fallback.cancel();
    _handler.abandonRequest();
    _image = {};
}

void R9GPSFirmwareTransfer::send(const QString& command, ByteSpan frame, std::size_t answerLength, Step onAnswer)
{
    _handler.request(command, frame, answerLength, [this, onAnswer](ByteSpan answer) {
        Debug::info(u"received "_s + formatted(answer));
        _fallback.cancel();
        (this->*onAnswer)();
    });
}

void R9GPSFirmwareTransfer::sendCommand(const QString& purpose, const QString& command, std::size_t answerLength,
                                        Step onAnswer)
{
    const Bytes frame = generateNativeProzessBuffer(command);
    Debug::debug(purpose + command);
    Debug::info(u"send "_s + formatted(frame));
    send(command, frame, answerLength, onAnswer);
}

void R9GPSFirmwareTransfer::goOnAfter(std::chrono::milliseconds interval, Step next)
{
    _interval = scheduler().after(interval, std::bind_front(next, this));
    const auto percent = static_cast<unsigned>(100 * _position / _image.size());
    Debug::debug(u"firmware update progress: %1, interval: %2"_s.arg(percent).arg(interval.count()));
    _callbacks.progress(percent);
}

void R9GPSFirmwareTransfer::onBridged()
{
    _fallback = scheduler().after(FALLBACK_DELAY, [this] { skipDownloadModeAnswer(); });
    goOnAfter(STEP_INTERVAL, &R9GPSFirmwareTransfer::enterDownloadMode);
}

void R9GPSFirmwareTransfer::enterDownloadMode()
{
    sendCommand(u"Put STM into DFU mode: "_s, FW_DFU_MODE_COMMAND, FW_DFU_MODE_ACK.size(),
                &R9GPSFirmwareTransfer::onDownloadMode);
}

void R9GPSFirmwareTransfer::onDownloadMode()
{
    goOnAfter(STEP_INTERVAL, &R9GPSFirmwareTransfer::erase);
}

void R9GPSFirmwareTransfer::skipDownloadModeAnswer()
{
    DeviceCommunicationHandler::getInstance().resetLastReceveidData();
    erase();
}

void R9GPSFirmwareTransfer::erase()
{
    sendCommand(u"Erase EPSON MCU program flash: "_s, FW_ERASE_COMMAND, FW_ERASE_ACK.size(),
                &R9GPSFirmwareTransfer::onErased);
}

void R9GPSFirmwareTransfer::onErased()
{
    goOnAfter(STEP_INTERVAL, &R9GPSFirmwareTransfer::sendPackage);
}

void R9GPSFirmwareTransfer::sendPackage()
{
    const ByteSpan rest = ByteSpan(_image).subspan(_position);
    const ByteSpan line = rest.first(std::min(rest.size(), LINE_LENGTH));
    const Bytes package(line.begin(), line.end() - 1);
    _position += line.size();

    Debug::info(
        u"%1 bytes to send --- next %2 bytes: %3"_s.arg(rest.size()).arg(package.size()).arg(formatted(package)));
    Debug::debug(u"Command: "_s + commandText(package));
    if (line.size() < LINE_LENGTH)
        send(FW_SEND_PACKAGES, package, FW_END_ACK.size(), &R9GPSFirmwareTransfer::onFinalPackage);
    else
        send(FW_SEND_PACKAGES, package, FW_SEND_PACKAGES_ACK.size(), &R9GPSFirmwareTransfer::onPackage);
}

void R9GPSFirmwareTransfer::onPackage()
{
    goOnAfter(PACKAGE_INTERVAL, &R9GPSFirmwareTransfer::sendPackage);
}

void R9GPSFirmwareTransfer::onFinalPackage()
{
    _callbacks.complete();
}

}  // namespace kelvo
