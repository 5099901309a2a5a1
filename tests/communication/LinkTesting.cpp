/*
 * Turns recorded USB frames and progress notices into plain lists that a test can compare, and
 * drives firmware searches and updates to their end. Recorders are attached before a search or
 * update starts, and the simulated run is then advanced until an ending has been counted. Both
 * kinds of update share one wait, which also checks that the session has left update mode.
 */
#include "LinkTesting.h"

#include "model/device/firmware/FirmwareInterfaces.h"

namespace kelvo {

QStringList takeTraffic(sim::SimulatedUsbHost& usb, bool withPolls)
{
    QStringList lines;
    QDateTime previous;
    // Taking the frames empties the record, so the next call starts afresh and its first line has
    // no gap.
    for (const sim::WireFrame& frame : std::exchange(usb.frames, {})) {
        // A skipped poll leaves `previous` alone, so the next gap spans it: frames at 0, 3000 (a
        // poll) and 4000 ms give "+4000".
        if (!withPolls && frame.bytes == Bytes{244})
            continue;
        const QString text = frame.bytes.size() > 12 ? u"[%1]"_s.arg(frame.bytes.size()) : frame.text();
        lines << (previous.isValid() ? u"+%1 %2"_s.arg(previous.msecsTo(frame.time)).arg(text) : text);
        previous = frame.time;
    }
    return lines;
}

std::vector<unsigned> percentsOf(const ProgressRecorder& progress)
{
    std::vector<unsigned> percents;
    percents.reserve(progress.count());
    for (int i = 0; i < progress.count(); ++i)
        percents.push_back(progress.at(i).progress);
    return percents;
}

QStringList noticesOf(const ProgressRecorder& progress)
{
    QStringList notices;
    for (int i = 0; i < progress.count(); ++i)
        notices << u"%1 %2/%3"_s.arg(progress.at(i).progress).arg(progress.at(i).index).arg(progress.at(i).total);
    return notices;
}

OnlineDeviceRun::OnlineDeviceRun()
{
    services.goOnline();
}

bool OnlineDeviceRun::findUpdate()
{
    const Recorder endings(firmware, &FirmwareUpdateHandler::updatesAvailableChange);
    if (const auto* docked = unit().as<IDSFirmwareUpdateSupported>())
        firmware.searchForDSUpdate(unit(), docked->dockingStationType(), u"en_US"_s);
    else
        firmware.searchForUpdates(unit(), true, u"en_US"_s);
    EXPECT_TRUE(runUntil([&] { return endings.count() == 1; }, 16s));
    return firmware.offeredUpdate().has_value();
}

bool OnlineDeviceRun::updateGpsComputer()
{
    const Recorder successes(firmware, &FirmwareUpdateHandler::updateComplete);
    const Recorder failures(firmware, &FirmwareUpdateHandler::updateError);
    firmware.startUpdate();
    awaitSingleEnding([&] { return successes.count() + failures.count(); });
    return successes.count() > 0;
}

bool OnlineDeviceRun::updateStation()
{
    int successes = 0;
    int refusals = 0;
    const Recorder failures(stationFirmware, &DSFirmwareUpdateHandler::updateError);
    stationFirmware.completeCallback = [&] { ++successes; };
    stationFirmware.errorCallback = [&] { ++refusals; };
    stationFirmware.start();
    awaitSingleEnding([&] { return successes + refusals + failures.count(); });
    // The callbacks hold references to the two local counters, so they must be gone before this
    // method returns.
    stationFirmware.completeCallback = stationFirmware.errorCallback = nullptr;
    return successes > 0;
}

void OnlineDeviceRun::awaitSingleEnding(const std::function<int()>& endings)
{
    EXPECT_TRUE(runUntil([&] { return endings() > 0; }, 2min));
    // A second ending that came shortly after the first would be missed without this extra run.
    runFor(900ms);
    EXPECT_EQ(endings(), 1);
    EXPECT_FALSE(session.FWUpdateMode());
    EXPECT_FALSE(firmware.isRunning() || stationFirmware.isRunning());
}

}  // namespace kelvo
