#include "communication/R9GPS/R9GPSDecoder.h"
#include "file/FileHandler.h"
#include "model/device/UnitR9GPS.h"
#include "sim/devices/LogFormats.h"
#include "support/RunFixture.h"

#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace kelvo {
namespace {

/// About as many samples as the GPS computer's memory holds.
constexpr int LONG_RIDE = 74'000;

/// A ride of the benchmark's length as the GPS computer stores it, and a folder to save it in.
class RecordedRide
{
public:
    explicit RecordedRide(const benchmark::State& state)
        : _recorded(sim::recordGpsLog(sim::Ride({.samples = static_cast<int>(state.range(0)), .pauses = 20}), 4096, 1))
    {
    }

    std::shared_ptr<Activity> decode() const
    {
        auto log = R9GPSDecoder::getInstance().decodeLogHeader(_recorded.header, _unit);
        if (!log || !R9GPSDecoder::getInstance().decodeLog(*log, _recorded.records))
            qFatal("The recorded ride does not decode.");
        return log;
    }

    QString path(const QString& name) const { return _run.homePath(name); }

private:
    TestRun _run;
    sim::RecordedLog _recorded;
    std::shared_ptr<Unit> _unit = std::make_shared<UnitR9GPS>();
};

/// Times `write`, each time without the file of the round before.
void measure(benchmark::State& state, const QString& file, const auto& write)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
        if (!write()) {
            state.SkipWithError("The file was not written.");
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void exportDecodeAndFit(benchmark::State& state)
{
    const RecordedRide ride(state);
    const QString file = ride.path(u"ride.fit"_s);
    measure(state, file, [&] { return FileHandler::saveFIT(file, *ride.decode()); });
}

void exportTcx(benchmark::State& state)
{
    const RecordedRide ride(state);
    const QString file = ride.path(u"ride.tcx"_s);
    const auto log = ride.decode();
    measure(state, file, [&] { return FileHandler::saveTCX(file, *log); });
}

/// The yardstick for the two above, so that their figures carry over from one machine to another.
void exportByGpsbabel(benchmark::State& state)
{
    const RecordedRide ride(state);
    const QString fit = ride.path(u"ride.fit"_s);
    const QString tcx = ride.path(u"ride.tcx"_s);
    const FileResult saved = FileHandler::saveFIT(fit, *ride.decode());
    const QStringList arguments{u"-t"_s, u"-i"_s, u"garmin_fit"_s, u"-f"_s, fit, u"-o"_s, u"gtrnctr"_s, u"-F"_s, tcx};
    measure(state, tcx, [&] { return saved && QProcess::execute(u"gpsbabel"_s, arguments) == 0; });
}

// The shorter ride shows whether the cost is linear in the samples.
BENCHMARK(exportDecodeAndFit)->Arg(LONG_RIDE / 4)->Arg(LONG_RIDE)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(exportTcx)->Arg(LONG_RIDE / 4)->Arg(LONG_RIDE)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(exportByGpsbabel)->Arg(LONG_RIDE)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
