/*
 * Turns one training log into the message sequence of a FIT activity file. `getInstance` binds the
 * log to a shared mapper, then `generateFIT` lets `writeLog` send the messages and finally closes
 * or discards the encoder. The file id, timer events and session take their times from one
 * `LogTimeline`, so they agree on start and end. Failures are raised as events on the mapper and
 * also returned; the first one wins unless the file could not be opened.
 */
#include "file/mapping/ActivityFITMapper.h"

#include "core/debug/Debug.h"
#include "core/logging/ErrorLogging.h"
#include "core/utils/Numbers.h"
#include "file/mapping/EntryFITMapper.h"
#include "file/mapping/FITMapping.h"
#include "file/mapping/MarkerFITMapper.h"
#include "fit/FITFileEncoder.h"
#include "fit/FitRuntimeException.h"
#include "fit/Manufacturer.h"
#include "fit/custom/FitErrorLoggingTyp.h"
#include "fit/messages/ActivityMesgs.h"
#include "fit/messages/CommonMesgs.h"
#include "model/device/Unit.h"
#include "model/device/UnitFactory.h"
#include "model/device/activity/Activity.h"
#include "model/device/marker/Marker.h"
#include "platform/RunScope.h"

#include <exception>

namespace kelvo {

using namespace fitMapping;
using fit::FitErrorLoggingTyp;

namespace {

// Local message numbers, each of which FIT ties to one field layout at a time. The timer's start
// and stop differ in layout, as only the stop carries an event group, so each has its own number.
constexpr int MESG_FILE_ID = 0;
constexpr int MESG_TIMER_START = 1;
constexpr int MESG_TIMER_STOP_ALL = 2;
constexpr int MESG_SESSION = 8;
constexpr int MESG_ACTIVITY = 9;

std::uint32_t serialNumberOf(const Unit& unit)
{
    constexpr std::uint32_t UNKNOWN_SERIAL_NUMBER = 12345;
    // A number too large for the field keeps its low 32 bits, so "4294967301" gives 5. Text that
    // isn't a number reads as 0.
    return unit.serialNumber.isEmpty() ? UNKNOWN_SERIAL_NUMBER
                                       : wrapToInteger<std::uint32_t>(unit.serialNumber.toDouble());
}

fit::FileIdMesg fileIdMesgActivity(const Unit& unit, const LogTimeline& timeline)
{
    auto fileId = makeMesg<fit::FileIdMesg>(MESG_FILE_ID);
    fileId.setSerialNumber(serialNumberOf(unit));
    fileId.setTimeCreated(timeAt(timeline, 0));
    fileId.setManufacturer(fit::Manufacturer::KELVO);
    fileId.setType(fit::FITFile::ACTIVITY);
    fileId.setProductName(UnitFactory::formatUnit(unit.type));
    return fileId;
}

fit::EventMesg timerEvent(int localNum, fit::DateTime time, fit::EventType type, fit::TimerTrigger trigger)
{
    auto event = makeMesg<fit::EventMesg>(localNum);
    event.setTimestamp(time);
    event.setEvent(fit::FITEvent::TIMER);
    event.setEventType(type);
    // Only a message that is a timer event already takes the trigger.
    event.setTimerTrigger(trigger);
    return event;
}

fit::EventMesg eventTimerMesgStart(fit::DateTime time)
{
    return timerEvent(MESG_TIMER_START, time, fit::EventType::START, fit::TimerTrigger::MANUAL);
}

fit::EventMesg eventMesgStopAll(fit::DateTime time)
{
    fit::EventMesg event = timerEvent(MESG_TIMER_STOP_ALL, time, fit::EventType::STOP_ALL, fit::TimerTrigger::AUTO);
    event.setEventGroup(0);
    return event;
}

void writeRecordsAndLaps(const Activity& log, fit::FITFileEncoder& encoder)
{
    EntryFITMapper records(log);
    const MarkerFITMapper laps(log);
    auto next = log.entries.begin();
    const Marker* previousLap = nullptr;

    // `next` only moves forward, which is why the markers must come in time order. With entries at
    // 100, 200 and 300 and a single marker at 150, the records of 100 and 200 are written, then
    // the lap, and the loop at the end writes 300. Markers that are no laps move the records on
    // too, but write nothing themselves.
    for (const Marker* marker : LogTimeline::markersInTimeOrder(log)) {
        for (bool reached = false; !reached && next != log.entries.end(); ++next) {
            records.createRecordMesgFromEntry(*next, encoder);
            reached = next->trainingTimeAbsolute >= marker->trainingTimeAbsolute;
        }
        if (marker->type == MarkerType::LAP || marker->type == MarkerType::AUTO_LAP) {
            // `previousLap` is null for the first lap, and other kinds of marker leave it as it
            // is.
            laps.createLapMesgFromMarker(*marker, previousLap, encoder);
            previousLap = marker;
        }
    }
    // Entries after the last marker, or all of them when the log has no markers.
    for (; next != log.entries.end(); ++next)
        records.createRecordMesgFromEntry(*next, encoder);
}

fit::SessionMesg sessionMesg(const Activity& log, const LogTimeline& timeline)
{
    auto session = makeMesg<fit::SessionMesg>(MESG_SESSION);
    session.setEvent(fit::FITEvent::SESSION);
    session.setEventType(fit::EventType::STOP);
    session.setStartTime(timeAt(timeline, 0));
    session.setTimestamp(timeAt(timeline, log.trainingTime));
    // `front` needs at least one entry, which `writeLog` has checked before.
    if (const ActivityEntry& first = log.entries.front(); hasPosition(first)) {
        session.setStartPositionLat(semicircles(first.latitude));
        session.setStartPositionLong(semicircles(first.longitude));
    }
    session.setSport(fit::Sport::CYCLING);
    session.setSubSport(fit::SubSport::TRACK_CYCLING);
    setDurations(session, log.trainingTime / HUNDREDTHS_PER_SECOND);
    session.setTotalDistance(log.distance);
    setStatistics(session, log);
    session.setTrigger(fit::SessionTrigger::ACTIVITY_END);
    session.setAvgAltitude(log.averageAltitude / MILLIMETRES_PER_METRE);
    session.setMaxAltitude(log.maximumAltitude / MILLIMETRES_PER_METRE);
    // The log holds altitudes in millimetres: 250000 gives 250 metres.
    session.setMinAltitude(log.minimumAltitude * 0.001);
    session.setMaxPosGrade(log.maximumInclineUphill);
    session.setMaxNegGrade(log.maximumInclineDownhill);
    session.setAvgTemperature(log.averageTemperature);
    session.setMaxTemperature(log.maximumTemperature);
    session.setMessageIndex(0);
    return session;
}

fit::ActivityMesg activityMesg(const fit::SessionMesg& session)
{
    auto activity = makeMesg<fit::ActivityMesg>(MESG_ACTIVITY);
    activity.setEvent(fit::FITEvent::ACTIVITY);
    activity.setEventType(fit::EventType::STOP);
    activity.setNumSessions(1);
    // Taken from the session, so that both closing messages bear the same end time.
    activity.setTimestamp(session.getTimestamp().value_or(fit::DateTime()));
    activity.setType(fit::Activity::MANUAL);
    return activity;
}

}  // namespace

ActivityFITMapper::ActivityFITMapper()
{
    // The mapper lives in the `RunScope`, so it is registered when it is made and not again for
    // each export.
    ErrorLogging::getInstance().addTarget(this);
}

ActivityFITMapper& ActivityFITMapper::getInstance(const Activity& log)
{
    auto& mapper = RunScope::instance<ActivityFITMapper>();
    // Only the address is kept. A further call binds the same mapper to another log, also for a
    // caller that holds an earlier reference.
    mapper._log = &log;
    return mapper;
}

FileResult ActivityFITMapper::generateFIT(fit::FITFileEncoder& encoder)
{
    FileResult result = writeLog(encoder);
    try {
        // Closing after a failure would seal half a ride with a valid CRC.
        if (result)
            encoder.close();
        else
            encoder.discard();
    } catch (const fit::FitRuntimeException& error) {
        // The rider is told the system's reason, as for any other file; the library's wording is for the trace.
        if (result)
            result.error = encoder.ioError().value_or(error.message());
        // Raised even when the log had already failed, though `result` then keeps the earlier
        // reason.
        raiseError(FitErrorLoggingTyp::ERROR_CLOSING_FITFILE_DESC, FitErrorLoggingTyp::ERROR_CLOSING_FITFILE_CODE);
    }
    // The failed writes only know that the file isn't open.
    if (encoder.openError())
        result.error = encoder.openError();
    return result;
}

FileResult ActivityFITMapper::writeLog(fit::FITFileEncoder& encoder)
{
    const Activity& log = *_log;
    // The lock keeps the unit alive while the file id is built from it.
    const auto unit = log.unit.lock();
    // These are checked before anything is written: the times count from the start date, and the
    // session reads the first entry.
    if (!unit || !log.startDate.isValid() || log.entries.empty())
        return failLogically();

    try {
        const LogTimeline timeline(log);
        encoder.write(fileIdMesgActivity(*unit, timeline));
        encoder.write(eventTimerMesgStart(timeAt(timeline, 0)));
        writeRecordsAndLaps(log, encoder);
        encoder.write(eventMesgStopAll(timeAt(timeline, log.trainingTime)));
        // Kept in a variable because the activity message reads its timestamp.
        const fit::SessionMesg session = sessionMesg(log, timeline);
        encoder.write(session);
        encoder.write(activityMesg(session));
        return {};
    } catch (const fit::FitRuntimeException& error) {
        // A FIT failure keeps its own type, code and message.
        dispatchEvent({.type = error.event(), .errorType = error.code(), .message = error.message()});
        return {error.message()};
    } catch (const std::exception& error) {
        // The text of any other exception goes to the trace only, and the caller gets the general
        // logical error.
        Debug::error(QString::fromUtf8(error.what()));
        return failLogically();
    }
}

FileResult ActivityFITMapper::failLogically()
{
    // Listeners run inside this call and may reset the device session, so nothing on the way back
    // to the caller of `generateFIT` reads the log again.
    raiseError(FitErrorLoggingTyp::ERROR_LOGICAL_DESC, FitErrorLoggingTyp::ERROR_LOGICAL_CODE);
    return {FitErrorLoggingTyp::ERROR_LOGICAL_DESC};
}

}  // namespace kelvo
