#include "communication/DeviceHandler.h"
#include "communication/R41WLX/R41WLXDecoder.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/Activity.h"
#include "sim/devices/Packing.h"
#include "support/devices/DeviceFixture.h"

#include <benchmark/benchmark.h>

namespace kelvo {
namespace {

/// As many samples as the GPS computer's memory holds, and a tenth of that to show that the cost is linear.
void rideLengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("samples")->Arg(7'400)->Arg(74'000)->Unit(benchmark::kMillisecond);
}

sim::RidePlan rideOf(const benchmark::State& state)
{
    return {.samples = static_cast<int>(state.range(0)), .pauses = 20};
}

/// Each round fills a new log, as a download does: the first touch of its memory is much of the cost.
void measureDecoding(benchmark::State& state, auto& decoder, const Bytes& records, const auto& decodeHeader)
{
    std::shared_ptr<Activity> log;
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        log = decodeHeader();
        state.ResumeTiming();
        if (!decoder.decodeLog(*log, records) || std::ssize(log->entries) < state.range(0)) {
            state.SkipWithError("the log did not decode");
            break;
        }
    }
}

void decodeGpsLog(benchmark::State& state)
{
    const TestRun run;
    const auto unit = std::make_shared<UnitR9GPS>();
    const sim::RecordedLog log = sim::recordGpsLog(sim::Ride(rideOf(state)), 0, 1);
    auto& decoder = R9GPSDecoder::getInstance();
    measureDecoding(state, decoder, log.records, [&] { return decoder.decodeLogHeader(log.header, unit); });
}
BENCHMARK(decodeGpsLog)->Apply(rideLengths);

void decodeWirelessLog(benchmark::State& state)
{
    const TestRun run;
    const auto unit = std::make_shared<UnitR41WLX>();
    const sim::RecordedLog log = sim::recordWirelessLog(sim::Ride(rideOf(state)), 0, 1);
    auto& decoder = R41WLXDecoder::getInstance();
    decoder.setUnit(unit);
    measureDecoding(state, decoder, log.records, [&] { return decoder.decodeLogHeader(log.header); });
}
BENCHMARK(decodeWirelessLog)->Apply(rideLengths);

/// From the read frame to the complete reply, in chunks of 64 bytes. The simulated device's own work is included.
void gatherGpsReply(benchmark::State& state)
{
    DeviceRun run;
    const auto gps = sim::makeGpsComputer({rideOf(state)});
    if (!run.plugAndLoad(gps))
        return state.SkipWithError("the unit did not load");

    const sim::LogRange range = gps->rangeOf(0);
    const auto length = static_cast<std::int64_t>(range.last - range.first + 1);
    sim::BitWriter frame;
    frame.putBytes({86, 12, 0, 0, 0}).put(static_cast<std::int64_t>(range.first), 24).put(length, 24).checksum(0);

    DeviceHandler reader;
    reader.setPort(run.handler().port());
    for ([[maybe_unused]] const auto round : state) {
        // The computer takes a read only when it has rested since the frame before.
        state.PauseTiming();
        run.clock.advance(sim::GpsComputer::READ_REST);
        state.ResumeTiming();
        bool isComplete = false;
        reader.request(u"read"_s, frame.bytes(), length + 7, [&](ByteSpan) { isComplete = true; });
        run.clock.advance(0ms);
        run.usb.frames.clear();
        if (!isComplete) {
            state.SkipWithError("the reply did not complete");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * length);
}
BENCHMARK(gatherGpsReply)->Apply(rideLengths);

}  // namespace
}  // namespace kelvo
