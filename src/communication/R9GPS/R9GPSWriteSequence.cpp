/*
 * Drives a write to the GPS computer as a chain of timed steps. Each command waits for its reply
 * and then for a pause before the next step, while data blocks follow one another on a short timer
 * without replies. `_pause` holds the timer of the coming step, and `_data` with `_bytesSent`
 * marks the position in the transfer. When a frame can't be posted, the chain stops there and the
 * completion isn't called.
 */
#include "communication/R9GPS/R9GPSWriteSequence.h"

#include "communication/CommandText.h"
#include "communication/DeviceHandler.h"
#include "communication/R9GPS/R9GPSProtocol.h"

#include <algorithm>
#include <utility>

namespace kelvo {
namespace {

/// The unit has no flow control: what is sent faster than this is lost without notice.
constexpr auto STEP_INTERVAL = 1000ms;
constexpr auto BLOCK_INTERVAL = 50ms;

}  // namespace

using namespace r9gps;

void R9GPSWriteSequence::write(const QString& announcement, DataSource source, Completion completion)
{
    _announcement = announcement;
    _source = std::move(source);
    _completion = std::move(completion);
    sendNextStep(&R9GPSWriteSequence::announce);
}

void R9GPSWriteSequence::writeClock(Completion completion)
{
    _completion = std::move(completion);
    sendNextStep(&R9GPSWriteSequence::sendClock);
}

void R9GPSWriteSequence::cancel()
{
    _pause.cancel();
    _completion = nullptr;
    _source = nullptr;
    _data = {};
}

void R9GPSWriteSequence::sendNextStep(Step step)
{
    _pause = scheduler().after(STEP_INTERVAL, std::bind_front(step, this));
}

// The content of the reply is ignored. Its arrival alone starts the pause that leads to the next
// step.
void R9GPSWriteSequence::exchange(const QString& command, std::size_t replyLength, Step next)
{
    _handler.request(command, replyLength, [this, next](ByteSpan) { sendNextStep(next); });
}

void R9GPSWriteSequence::announce()
{
    if (!_handler.post(generateNativeProzessBuffer(CMD_TRANSFER_STARTED)))
        return;
    // The source is asked only after the first frame has been posted, and before the announcement
    // goes out.
    _data = _source();
    _bytesSent = 0;
    exchange(_announcement, BYTES_TO_RECEIVE_SEND_STEP_1, &R9GPSWriteSequence::beginDataPhase);
}

void R9GPSWriteSequence::beginDataPhase()
{
    exchange(CMD_SEND_START, BYTES_TO_RECEIVE_SEND_START, &R9GPSWriteSequence::sendNextBlock);
}

void R9GPSWriteSequence::sendNextBlock()
{
    const ByteSpan rest = ByteSpan(_data).subspan(_bytesSent);
    // Also catches data that is empty from the start, which would otherwise divide by zero in the
    // percentage below.
    if (rest.empty()) {
        exchange(CMD_SEND_END, BYTES_TO_RECEIVE_SEND_END, &R9GPSWriteSequence::declareSuccess);
        return;
    }
    // A copy, since a listener of the progress may cancel the write.
    const Bytes block(rest.begin(), rest.first(std::min(rest.size(), LENGTH_SEND_BLOCK)).end());
    // Counts what was sent before this block: 1000 of 4000 bytes give 25. The last block therefore
    // still reports less than 100.
    const auto percent = static_cast<unsigned>(100 * _bytesSent / _data.size());
    _bytesSent += block.size();
    emit _handler.progessEvent({.progress = percent});
    if (_handler.post(block))
        _pause = scheduler().after(BLOCK_INTERVAL, [this] { sendNextBlock(); });
}

void R9GPSWriteSequence::declareSuccess()
{
    if (_handler.post(generateNativeProzessBuffer(CMD_TRANSFER_SUCCESS)))
        complete();
}

void R9GPSWriteSequence::sendClock()
{
    const Bytes transferStarted = generateNativeProzessBuffer(CMD_TRANSFER_STARTED);
    // The clock is read here, after the step's pause, so the frame carries the time of sending. A
    // failed post skips the frames after it.
    if (_handler.post(transferStarted) && _handler.post(clockFrame(scheduler().now())) &&
        _handler.post(transferStarted))
        complete();
}

void R9GPSWriteSequence::complete()
{
    // Taken out first because `cancel()` clears it, and called last so that a write begun inside
    // it isn't wiped by the cleanup.
    const Completion completion = std::move(_completion);
    cancel();
    completion();
}

}  // namespace kelvo
