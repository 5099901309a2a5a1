// Runs the whole app in real time on a simulated GPS computer with 255 logs and then on a docked wireless computer, and
// prints what a rider would feel of it.
// app-figures.sh starts it and passes the moment of the launch, so that loading the libraries counts too.

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "frontend/screens/Screens.h"
#include "frontend/screens/deviceSettings/DeviceSettings.h"
#include "frontend/screens/trainingData/TrainingData.h"
#include "frontend/screens/trainingData/TrainingDataDownload.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/shell/startUp/Preloader.h"
#include "frontend/shell/startUp/Program.h"
#include "frontend/shell/startUp/Stage.h"
#include "model/device/Unit.h"
#include "platform/PlatformFacts.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SimulatedUsbHost.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

using namespace kelvo;
using View = DeviceConnectionScreen::View;

constexpr int LONG_RIDES = 6;
constexpr int ALL_RIDES = 255;
/// Of the docked computer's rides, which take several packages each; two, so that the rest between rides counts too.
constexpr int WIRELESS_RIDES = 2;
/// For each log, a download waits 1000 ms before the GPS computer's read and 500 ms after the saving.
constexpr auto GPS_WAIT_PER_LOG = 1000ms;
constexpr auto SAVE_WAIT = 500ms;
/// The wireless computer rests this long after each package of a download but the last.
constexpr auto WIRELESS_REST = 3000ms;
constexpr std::int64_t WIRELESS_PACKAGE_SIZE = 4096;
constexpr auto IDLE_TIME = 10s;
/// The settings screen waits this long before it makes its rows.
constexpr auto WAIT_BEFORE_SETTINGS = 150ms;

void report(const char* figure, double value, const char* unit, double limit)
{
    std::printf("%-34s %8.2f %-3s (limit %g)\n", figure, value, unit, limit);
}

void await(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(1min);
    const Timer wakeUp = scheduler().every(1s, [] {});
    while (!condition()) {
        if (deadline.hasExpired())
            qFatal("The app got stuck");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void pause(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    const Timer end = scheduler().after(duration, [&loop] { loop.quit(); });
    loop.exec();
}

QString ownProcessFile(const QString& name)
{
    QFile file(u"/proc/self/"_s + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

template <typename Screen>
Screen* screenShowing(View view)
{
    auto* screen = qobject_cast<Screen*>(ViewHandler::getInstance().activeScreen());
    return screen && screen->view() == view && ViewHandler::getInstance().isIdle() ? screen : nullptr;
}

std::shared_ptr<sim::GpsComputer> listFullComputer(sim::SimulatedUsbHost& usb)
{
    auto rides = sim::sampleRides(ALL_RIDES - LONG_RIDES, 120, QDate(2024, 4, 1));
    std::ranges::copy(sim::sampleRides(LONG_RIDES), std::back_inserter(rides));
    auto computer = sim::makeGpsComputer(rides);
    usb.plug(computer);
    await([] { return screenShowing<TrainingData>(View::DeviceConnected); });
    if (screenShowing<TrainingData>(View::DeviceConnected)->logCount() != ALL_RIDES)
        qFatal("The list is incomplete");
    pause(3s);

    const auto peak = QRegularExpression(uR"(VmHWM:\s*(\d+))"_s).match(ownProcessFile(u"status"_s));
    report("peak memory with 255 logs listed", peak.captured(1).toDouble() / 1024, "MB", 120);
    report("web engine loaded", ownProcessFile(u"maps"_s).contains(u"WebEngine") ? 1 : 0, "", 0);
    return computer;
}

void idle(const int& frames)
{
    const int framesBefore = frames;
    const std::clock_t start = std::clock();
    pause(IDLE_TIME);
    report("idle: share of a core", 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / (IDLE_TIME / 1s), "%", 0.5);
    report("idle: frames drawn", frames - framesBefore, "", 0);
}

/// Downloads the current unit's first logs and reports the time that it took beyond the waits that it must make: those
/// of the reading, which depend on the device, and those after each saving.
void download(const char* figure, int count,
              const std::function<std::chrono::milliseconds(const ActivityList&)>& waitsOfReading)
{
    const auto unit = KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit();
    const ActivityList logs = unit->as<ILogList>()->loadedLogs.first(count);
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD,
                                          {{u"logs"_s, QVariant::fromValue(logs)}});
    pause(500ms);

    const auto start = scheduler().elapsed();
    screenShowing<TrainingDataDownload>(View::DeviceConnected)->downloadLogs();
    await([] { return screenShowing<TrainingDataDownload>(View::Complete); });
    const std::chrono::duration<double> taken = scheduler().elapsed() - start;
    const auto waits = waitsOfReading(logs) + logs.size() * SAVE_WAIT;
    report(figure, 100 * (taken / waits - 1), "%", 2);
}

void downloadLongRides()
{
    download("download: time beyond its waits", LONG_RIDES,
             [](const ActivityList& logs) { return logs.size() * GPS_WAIT_PER_LOG; });
}

/// Of the wireless computer's first rides, with the rests after all packages but the download's last.
void downloadWirelessRides()
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_TRAINING_DATA);
    await([] { return screenShowing<TrainingData>(View::DeviceConnected); });
    download("wireless download: beyond waits", WIRELESS_RIDES, [](const ActivityList& logs) {
        std::int64_t packages = 0;
        for (const auto& log : logs)
            packages += (std::int64_t{log->stopAdress} - log->startAdress) / WIRELESS_PACKAGE_SIZE + 1;
        return (packages - 1) * WIRELESS_REST;
    });
}

/// The wireless computer has the most rows, and the first visit is the slowest.
void openSettings(sim::SimulatedUsbHost& usb, const int& frames)
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_TRAINING_DATA);
    await([] { return screenShowing<TrainingData>(View::DeviceNotConnected); });
    usb.plug(sim::makeDockedComputer());
    await([] { return screenShowing<TrainingData>(View::DeviceConnected); });
    pause(500ms);

    const auto start = scheduler().elapsed();
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_DEVICE_SETTINGS);
    await([] { return screenShowing<DeviceSettings>(View::DeviceConnected); });
    int framesWithoutRows = 0;
    const auto* screen = screenShowing<DeviceSettings>(View::DeviceConnected);
    const QObject listener;
    QObject::connect(screen, &DeviceSettings::editorsChanged, &listener, [&] { framesWithoutRows = frames; });
    await([&] { return screen->hasTotals() && frames > framesWithoutRows; });
    const std::chrono::duration<double, std::milli> taken = scheduler().elapsed() - start - WAIT_BEFORE_SETTINGS;
    report("settings: time beyond the wait", taken.count(), "ms", 100);
}

}  // namespace

int main(int argc, char** argv)
{
    const Program program(argc, argv, u"Measures start-up, memory, idle load, download and settings times."_s,
                          {{u"launched"_s, u"The moment of the launch, in ms since 1970."_s, u"time"_s}});
    const auto sinceLaunch = [launched = program.commandLine().value(u"launched"_s).toLongLong()] {
        return static_cast<double>(scheduler().now().toMSecsSinceEpoch() - launched);
    };

    const auto& home = RunScope::provide<QTemporaryDir>();
    platformFacts().dataFolder = platformFacts().documentsFolder = home.path();
    ConfigCache::getInstance().setValue(ViewHandler::VIEW_INITIAL_START, false);
    auto& usb = RunScope::provide<UsbHost, sim::SimulatedUsbHost>();

    const Preloader app(appScreens());
    int frames = 0;
    const QObject listener;
    QObject::connect(&Stage::getInstance().window(), &QQuickWindow::frameSwapped, &listener, [&] {
        if (++frames == 1)
            report("first frame", sinceLaunch(), "ms", 300);
    });
    await([&app] { return app.hasStarted(); });
    report("first screen usable", sinceLaunch(), "ms", 1500);

    const auto computer = listFullComputer(usb);
    idle(frames);
    downloadLongRides();
    usb.unplug(computer);
    openSettings(usb, frames);
    downloadWirelessRides();
}
