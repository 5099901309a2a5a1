#pragma once

#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

namespace kelvo {

class DeviceHandler;

/// Sends a firmware image to the GPS computer: bridge the link to its main processor, enter the download mode, erase,
/// then package by package.
class R9GPSFirmwareTransfer
{
public:
    static inline const QString FW_START_UPDATE_COMMAND = u"88 8 0 0 0 0 1 97"_s;
    static inline const QString FW_DFU_MODE_COMMAND = u"129 6 0 0 2 13"_s;
    static inline const QString FW_ERASE_COMMAND = u"129 6 0 1 2 13"_s;
    static inline const QString FW_SEND_PACKAGES = u"sendPackages"_s;
    /// The image consists of lines of one byte more than this; a line's last byte isn't sent.
    static constexpr std::size_t BLOCK_LENGTH_R9GPS = 77;

    struct Callbacks
    {
        std::function<void(unsigned percent)> progress;
        std::function<void()> complete;
    };

    /// The unit knows the final package by its being short. An image without one would leave it erased and waiting.
    [[nodiscard]] static bool endsInFinalPackage(std::size_t imageSize);
    /// The transfer leaves out the last byte of each line, and that of the image, so each of them has to be a line
    /// feed: any other byte would be a byte of the program lost. Text in the image's place, an image behind some, or
    /// one cut off within a line fails this.
    [[nodiscard]] static bool dropsOnlyLineEnds(ByteSpan image);

    /// The handler sends the frames.
    R9GPSFirmwareTransfer(DeviceHandler& handler, Callbacks callbacks);

    void start(Bytes image);
    void stop();

private:
    using Step = void (R9GPSFirmwareTransfer::*)();

    void send(const QString& command, ByteSpan frame, std::size_t answerLength, Step onAnswer);
    void sendCommand(const QString& purpose, const QString& command, std::size_t answerLength, Step onAnswer);
    void goOnAfter(std::chrono::milliseconds interval, Step next);

    void onBridged();
    void enterDownloadMode();
    void onDownloadMode();
    void skipDownloadModeAnswer();
    void erase();
    void onErased();
    void sendPackage();
    void onPackage();
    void onFinalPackage();

    DeviceHandler& _handler;
    Callbacks _callbacks;
    Bytes _image;
    /// The bytes sent or dropped so far.
    std::size_t _position = 0;
    Timer _interval;
    Timer _fallback;
};

}  // namespace kelvo
