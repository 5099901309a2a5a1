/*
 * Talks to the docking station in single commands with short replies, where each reply decides
 * what is asked next. A scan learns the mode, then the version, and after that polls for a unit;
 * `dsMode` and `dsVersion` record how far it has come. Firmware commands take the same way out,
 * but their acceptance is emitted as a signal of the command service, and the flash sequence waits
 * there to send its next step. Starting an update forgets mode and version, so that the following
 * scan begins anew.
 */
#include "communication/R41WLX/R41WLXDSHandler.h"

#include "communication/DeviceCommunicationHandler.h"
#include "communication/DockingStations.h"
#include "communication/FirmwareVersionText.h"
#include "communication/R41WLX/R41WLXDecoder.h"
#include "communication/codec/BitField.h"
#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "model/device/UnitR41WLX.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kelvo {
namespace {

using Service = DeviceCommunicationHandler;

// Counted from the handling of a reply to the next question, so the time for the exchange itself
// comes on top.
constexpr auto POLL_INTERVAL = 3000ms;
constexpr auto START_UP_DELAY = 2000ms;

constexpr std::size_t VERSION_LENGTH = 2;

// The fields of the unit information: status in bytes 0 and 1, serial number in bytes 2 to 7, then
// one byte each for version and type.
constexpr BitField STATUS{0, 0, 16};
constexpr BitField SERIAL_NUMBER{2, 0, 48};
constexpr BitField UNIT_VERSION{8};
constexpr BitField UNIT_TYPE{9};
/// The station's way of saying that the unit's answer failed its checksum.
constexpr int STATUS_INVALID_CHECKSUM = 0xA101;

// Ties a bootloader command to the signal that reports its acceptance and to the number that goes
// with the error if it is refused.
struct BootloaderStep
{
    int command;
    void (Service::*acceptance)();
    int errorId;
};

// The switch to the bootloader is missing on purpose: it reports success with 0 instead of
// `START_PROGRAM_SUCCESS` and has its own reply handler.
constexpr auto BOOTLOADER_STEPS = std::to_array<BootloaderStep>({
    {R41WLXDSHandler::START_PROGRAM, &Service::startProgramEvent, 1},
    {R41WLXDSHandler::ERASE_FLASH_ROM, &Service::eraseFlashRomEvent, 2},
    {R41WLXDSHandler::START_VERIFICATION, &Service::startVerificationEvent, 3},
    {R41WLXDSHandler::END_PROG_AND_RUN, &Service::endProgAndRunEvent, 4},
    {R41WLXDSHandler::SEND_A_LINE, &Service::sendALineEvent, 5},
});

const BootloaderStep* findBootloaderStep(int command)
{
    const auto* step = std::ranges::find(BOOTLOADER_STEPS, command, &BootloaderStep::command);
    return step == BOOTLOADER_STEPS.end() ? nullptr : step;
}

bool isValidLine(const QString& line)
{
    // The limit to ASCII guarantees that `toLatin1` in `sendToKX` turns each character into
    // exactly one byte, 43 for a line.
    return line.size() == R41WLXDSHandler::VALID_FILE_BYTES_IN_ROW &&
           line.startsWith(R41WLXDSHandler::VALID_FILE_ROW_BEGIN) &&
           std::ranges::all_of(line, [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace

R41WLXDSHandler::R41WLXDSHandler() : DockingStationHandler(DockingStations::R41WLX) {}

void R41WLXDSHandler::destructor()
{
    DockingStationHandler::destructor();
    // A poll that is still pending would otherwise question the station after its release.
    _poll.cancel();
    _flashing.stop();
    useTimeoutOnScanDockingStation = false;
}

void R41WLXDSHandler::loadFromKX(const QString& type)
{
    if (!mayRunLoad(type))
        return;
    // Text that isn't a number gives 0, which is none of the commands, so named commands fall
    // through to the text comparisons below. "115" gives 115, the code of 's', and is found as
    // `START_PROGRAM`.
    const int command = type.toInt();
    if (command == GO_TO_BOOTLOADER_COMMAND)
        ask(command, 1, &R41WLXDSHandler::onBootloaderSwitch);
    else if (command != SEND_A_LINE && findBootloaderStep(command))
        ask(command, 1, &R41WLXDSHandler::onBootloaderStep);
    else if (commandService().isFirmwareTransferRunning())
        Debug::debug(u"The bootloader answers no questions, dropping "_s + type);
    else if (command == GET_DS_CURRENT_MODE_COMMAND)
        ask(command, 1, &R41WLXDSHandler::onMode);
    else if (type == CHECK_DS_VERSION)
        ask(GET_DS_VERSION_COMMAND, VERSION_LENGTH, &R41WLXDSHandler::onVersion);
    else if (type == CHECK_UNIT_CONNECTED)
        ask(UNIT_CONNECTED_COMMAND, 1, &R41WLXDSHandler::onPoll);
    else if (type == LOAD_UNIT_INFORMATION)
        ask(GET_VERSION_DATA_COMMAND, UNIT_INFORMATION_LENGTH, &R41WLXDSHandler::onUnitInformation);
    else
        Debug::error(u"unknown command!!"_s);
}

void R41WLXDSHandler::sendToKX(const QString& line)
{
    if (isReleased() || !isValidLine(line))
        return;
    if (commandService().nativeProcessIsBusy) {
        // The queue entry carries the line itself as its command text, so nothing is lost while
        // another exchange runs.
        commandService().addToCommandQueue(line, Service::COMMAND_MODE_SEND, *this);
        return;
    }
    // Sent under the name "58", the code of ':', by which `onBootloaderStep` finds the matching
    // entry in the table.
    request(QString::number(SEND_A_LINE), toBytes(line.toLatin1()), 1,
            [this](ByteSpan reply) { onBootloaderStep(reply); });
}

bool R41WLXDSHandler::needsReceiveWatch() const
{
    // The updater has a longer time limit of its own.
    return !commandService().isFirmwareTransferRunning();
}

void R41WLXDSHandler::ask(int command, std::size_t replyLength, ReplyHandler onReply)
{
    request(QString::number(command), replyLength, std::bind_front(onReply, this));
}

// Asks the one question that is still open. In bootloader mode it asks nothing and sets no timer,
// so the scan ends there.
void R41WLXDSHandler::scanDockingStation()
{
    // Reading the flag also clears it: the delay is spent once, and the call from the timer goes
    // on to the questions.
    if (std::exchange(useTimeoutOnScanDockingStation, false))
        _poll = scheduler().after(START_UP_DELAY, [this] { scanDockingStation(); });
    else if (dsMode == DS_MODE_UNKNOWN)
        loadFromKX(QString::number(GET_DS_CURRENT_MODE_COMMAND));
    else if (dsMode == DS_MODE_NORMAL)
        loadFromKX(dsVersion == 0 ? CHECK_DS_VERSION : CHECK_UNIT_CONNECTED);
}

void R41WLXDSHandler::stopScanDockingStation()
{
    DockingStationHandler::stopScanDockingStation();
    _poll.cancel();
}

void R41WLXDSHandler::startScanDockingStation()
{
    DockingStationHandler::startScanDockingStation();
    // The first question follows after a full poll interval, not at once.
    scanAfterPollInterval();
}

void R41WLXDSHandler::forgetUnit()
{
    // The scan is stopped while a unit loads, and nothing else would find the unit that took its place.
    if (scanDockingStationStopped)
        startScanDockingStation();
    DockingStationHandler::forgetUnit();
}

void R41WLXDSHandler::scanAfterPollInterval()
{
    // Checked here because a reply may still arrive after the scan was stopped, and it must not
    // set the timer again.
    if (!scanDockingStationStopped)
        _poll = scheduler().after(POLL_INTERVAL, [this] { scanDockingStation(); });
}

void R41WLXDSHandler::onMode(ByteSpan reply)
{
    // Only 0 (normal) and 1 (bootloader) are known modes. After any other value the mode stays
    // unknown and is asked for again later.
    if (reply[0] > 1) {
        scanAfterPollInterval();
        return;
    }
    dsMode = reply[0] == 0 ? DS_MODE_NORMAL : DS_MODE_BOOTLOADER;
    scanDockingStation();
}

void R41WLXDSHandler::onVersion(ByteSpan reply)
{
    dsVersion = resolveDSVersion(reply);
    // Zero stands for "not known yet" in `scanDockingStation` as well, so the version is asked for
    // again until it is usable.
    if (dsVersion == 0)
        scanAfterPollInterval();
    else
        scanDockingStation();
}

void R41WLXDSHandler::onPoll(ByteSpan reply)
{
    // The next poll is set before the events go out. A listener that stops the scan in response
    // thereby cancels it too.
    scanAfterPollInterval();
    if (reply[0] == 1) {
        emit unitConnectedEvent();
    } else {
        unitInitialised = false;
        emit unitDisconnectedEvent();
    }
}

void R41WLXDSHandler::onUnitInformation(ByteSpan reply)
{
    const auto unit = decodeUnitInformation(reply);
    unitInitialised = unit != nullptr;
    if (!unit) {
        raiseWarning(LanguageManager::getString(u"ERROR_LOAD_UNIT_INFO"_s));
        return;
    }
    // The codec has to know the unit before listeners do, since they may start loading its data.
    // It also drops settings left from another device.
    R41WLXDecoder::getInstance().setUnit(unit);
    emit unitInitialisedEvent({unit});
}

// Adds the error report to `unitOf`, which is static and stays silent. The caller still has to
// handle null.
std::shared_ptr<Unit> R41WLXDSHandler::decodeUnitInformation(ByteSpan reply)
{
    auto unit = unitOf(reply);
    if (!unit)
        raiseError(u"R41WLXDSHandler > decodeUnitInformation: invalid checksum"_s);
    return unit;
}

std::shared_ptr<Unit> R41WLXDSHandler::unitOf(ByteSpan unitInformation)
{
    if (unitInformation.size() < UNIT_INFORMATION_LENGTH || STATUS.read(unitInformation) == STATUS_INVALID_CHECKSUM)
        return nullptr;
    auto unit = std::make_shared<UnitR41WLX>();
    // Six bytes don't fit into an `int`, hence the 64-bit type.
    const auto serialNumber = SERIAL_NUMBER.read<qint64>(unitInformation);
    // A unit without a serial number of its own is given a fixed text, so all such units look
    // alike by serial number.
    unit->serialNumber = serialNumber == 0 ? u"XXX123456"_s : QString::number(serialNumber);
    unit->softwareRevision =
        u"ver %1 type:%2"_s.arg(UNIT_VERSION.read(unitInformation)).arg(UNIT_TYPE.read(unitInformation));
    return unit;
}

unsigned R41WLXDSHandler::resolveDSVersion(ByteSpan reply)
{
    if (reply.size() != VERSION_LENGTH)
        return 0;
    return internalVersion(QString::number(reply[0]), QString::number(reply[1])).toUInt();
}

QString R41WLXDSHandler::getDSVersionString(const QString& version) const
{
    const QString digits = version.isEmpty() ? QString::number(dsVersion) : version;
    // An unknown version, 0, has one digit and is shown as "0". 10200 has five and is formatted.
    return digits.size() < 5 ? u"0"_s : displayVersion(digits);
}

bool R41WLXDSHandler::isValidFWFile(const QStringList& lines) const
{
    return lines.size() == VALID_FILE_ROWS && std::ranges::all_of(lines, isValidLine);
}

void R41WLXDSHandler::goToBootloader()
{
    // Already there, so no command is needed. The event is emitted all the same, and the caller
    // can wait for it in both cases.
    if (dsMode == DS_MODE_BOOTLOADER)
        emit commandService().bootloaderModeChangedEvent();
    else
        loadFromKX(QString::number(GO_TO_BOOTLOADER_COMMAND));
}

void R41WLXDSHandler::onBootloaderSwitch(ByteSpan reply)
{
    // The event below follows a failed switch too, so listeners must look at `dsMode` for the
    // outcome. The unknown mode makes the next scan ask again.
    dsMode = reply[0] == 0 ? DS_MODE_BOOTLOADER : DS_MODE_UNKNOWN;
    emit commandService().bootloaderModeChangedEvent();
}

void R41WLXDSHandler::startUpdate(const QStringList& lines)
{
    if (isReleased() || !isValidFWFile(lines))
        return;
    // The update changes the station's firmware and mode, so neither earlier answer may be reused
    // afterwards.
    dsVersion = 0;
    dsMode = DS_MODE_UNKNOWN;
    useTimeoutOnScanDockingStation = true;
    _flashing.start(lines);
}

void R41WLXDSHandler::onBootloaderStep(ByteSpan reply)
{
    // The pointer is never null here: this handler is only passed along with commands that are in
    // the table.
    const BootloaderStep& step = *findBootloaderStep(currentCommand.toInt());
    // Acceptance moves the flash sequence on. A refusal emits no such signal, so the sequence
    // stops there; a refused 'e', for example, raises the error with number 2.
    if (reply[0] == START_PROGRAM_SUCCESS)
        emit(commandService().*step.acceptance)();
    else
        commandService().raiseError(LanguageManager::getString(u"ERROR_FW_UPDATE_FAILED"_s), step.errorId);
}

}  // namespace kelvo
