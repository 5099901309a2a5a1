/*
 * Runs a firmware update as a chain of steps, each sent only after the station has accepted the
 * one before. It starts the program, erases, sends all lines, starts verification, sends the same
 * lines again and ends with the restart command. Acceptance arrives through signals of the command
 * service; when one fails to come, nothing more is sent.
 */
#include "communication/R41WLX/R41WLXFlashSequence.h"

#include "communication/DeviceCommunicationHandler.h"
#include "communication/R41WLX/R41WLXDSHandler.h"

#include <utility>

namespace kelvo {
namespace {

using Service = DeviceCommunicationHandler;

/// The station accepts the erase command before its flash memory is ready for the first line.
constexpr auto ERASE_WAIT = 1000ms;

}  // namespace

R41WLXFlashSequence::R41WLXFlashSequence(DockingStationHandler& station) : _station(station) {}

void R41WLXFlashSequence::start(const QStringList& lines)
{
    // Drops the wait of an earlier run, whose signal would otherwise drive this one as well.
    stop();
    updateFileArray = lines;
    linesSentCount = 0;
    afterVerification = false;
    sendStep(R41WLXDSHandler::START_PROGRAM, &Service::startProgramEvent, &R41WLXFlashSequence::erase);
}

void R41WLXFlashSequence::stop()
{
    disconnect(_acceptance);
    _eraseWait.cancel();
}

void R41WLXFlashSequence::await(Acceptance acceptance, Step next)
{
    // Single shot, because the same signal reports every line: each wait must answer to one
    // acceptance only.
    _acceptance = connect(&Service::getInstance(), acceptance, this, next, Qt::SingleShotConnection);
}

void R41WLXFlashSequence::sendStep(int command, Acceptance acceptance, Step next)
{
    // The wait has to be in place before the command goes out, or a quick reply would be missed.
    await(acceptance, next);
    _station.loadFromKX(QString::number(command));
}

void R41WLXFlashSequence::erase()
{
    sendStep(R41WLXDSHandler::ERASE_FLASH_ROM, &Service::eraseFlashRomEvent, &R41WLXFlashSequence::onErased);
}

void R41WLXFlashSequence::onErased()
{
    _eraseWait = scheduler().after(ERASE_WAIT, [this] { sendLine(); });
}

void R41WLXFlashSequence::sendLine()
{
    await(&Service::sendALineEvent, &R41WLXFlashSequence::onLineAccepted);
    // `at` needs a valid index, so the list must not be empty. `startUpdate` ensures that by its
    // check of the row count.
    _station.sendToKX(updateFileArray.at(linesSentCount));
}

void R41WLXFlashSequence::onLineAccepted()
{
    // Reports the index of the accepted line, counted from 0, and starts over at 0 for the
    // verification pass.
    if (const auto& progress =
            afterVerification ? _station.installVerificationProgress : _station.installUpdateProgress)
        progress(linesSentCount);
    // The callback may have released the station. The `stop` in that release came when no wait was
    // pending, so the chain has to be ended here.
    if (_station.isReleased())
        return;

    // With 1792 lines, the acceptance of index 1791 raises the count to 1792 and ends the pass.
    if (++linesSentCount < updateFileArray.size())
        sendLine();
    else if (afterVerification)
        sendStep(R41WLXDSHandler::END_PROG_AND_RUN, &Service::endProgAndRunEvent, &R41WLXFlashSequence::onEnded);
    else
        sendStep(R41WLXDSHandler::START_VERIFICATION, &Service::startVerificationEvent, &R41WLXFlashSequence::verify);
}

void R41WLXFlashSequence::verify()
{
    afterVerification = true;
    linesSentCount = 0;
    sendLine();
}

void R41WLXFlashSequence::onEnded()
{
    // Cleared before the callback, so that an update started from there keeps its lines.
    updateFileArray.clear();
    if (_station.installUpdateSuccess)
        _station.installUpdateSuccess();
}

}  // namespace kelvo
