#pragma once

#include "communication/DockingStationHandler.h"
#include "communication/R41WLX/R41WLXFlashSequence.h"
#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>

namespace kelvo {

/// The handler of the wireless family's docking station. It asks the station for its mode and version, polls it for a
/// unit, identifies the unit, and sends the commands of a firmware update.
class R41WLXDSHandler : public DockingStationHandler
{
    Q_OBJECT

public:
    /// The station's one-byte commands. Those without a command name go to `loadFromKX` as their decimal text.
    static constexpr int UNIT_CONNECTED_COMMAND = 244;
    static constexpr int GET_DS_VERSION_COMMAND = 245;
    static constexpr int GO_TO_BOOTLOADER_COMMAND = 246;
    static constexpr int GET_DS_CURRENT_MODE_COMMAND = 247;
    static constexpr int GET_VERSION_DATA_COMMAND = 254;
    static constexpr int START_PROGRAM = 's';
    static constexpr int ERASE_FLASH_ROM = 'e';
    static constexpr int START_VERIFICATION = 'v';
    static constexpr int END_PROG_AND_RUN = 'E';
    static constexpr int SEND_A_LINE = ':';
    /// The answer with which the bootloader accepts this and every other step.
    static constexpr int START_PROGRAM_SUCCESS = 'Y';

    static constexpr int SEND_A_LINE_LENGTH = 43;
    static constexpr int VALID_FILE_BYTES_IN_ROW = SEND_A_LINE_LENGTH;
    static constexpr int VALID_FILE_ROWS = 1792;
    static inline const QString VALID_FILE_ROW_BEGIN = u":"_s;

    /// The length of the unit information, the reply to `GET_VERSION_DATA_COMMAND`.
    static constexpr std::size_t UNIT_INFORMATION_LENGTH = 11;

    R41WLXDSHandler();

    void destructor() override;
    void loadFromKX(const QString& type) override;
    /// Takes one line of a firmware file.
    void sendToKX(const QString& line) override;
    [[nodiscard]] bool needsReceiveWatch() const override;

    void scanDockingStation() override;
    void stopScanDockingStation() override;
    void startScanDockingStation() override;
    void forgetUnit() override;

    /// The unit that the unit information describes, or none when the station marks it as spoilt.
    [[nodiscard]] static std::shared_ptr<Unit> unitOf(ByteSpan unitInformation);

    /// 10200 for the reply 1, 2.
    [[nodiscard]] static unsigned resolveDSVersion(ByteSpan reply);
    [[nodiscard]] QString getDSVersionString(const QString& version = {}) const override;

    [[nodiscard]] int getValidFileRows() const override { return VALID_FILE_ROWS; }
    [[nodiscard]] bool isValidFWFile(const QStringList& lines) const override;
    void goToBootloader() override;
    void startUpdate(const QStringList& lines) override;

private:
    using ReplyHandler = void (R41WLXDSHandler::*)(ByteSpan);

    void ask(int command, std::size_t replyLength, ReplyHandler onReply);
    void scanAfterPollInterval();
    void onMode(ByteSpan reply);
    void onVersion(ByteSpan reply);
    void onPoll(ByteSpan reply);
    void onUnitInformation(ByteSpan reply);
    std::shared_ptr<Unit> decodeUnitInformation(ByteSpan reply);
    void onBootloaderSwitch(ByteSpan reply);
    void onBootloaderStep(ByteSpan reply);

    Timer _poll;
    /// A station that has just been flashed needs a moment before it answers.
    bool useTimeoutOnScanDockingStation = false;
    R41WLXFlashSequence _flashing{*this};
};

}  // namespace kelvo
