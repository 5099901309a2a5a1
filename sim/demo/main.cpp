// The app on a simulated cycle computer and stand-in web services, with a store and a download folder of its own.

#include "core/cache/ConfigCache.h"
#include "frontend/screens/Screens.h"
#include "frontend/shell/startUp/Program.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"
#include "sim/devices/DeviceFile.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"
#include "sim/devices/SampleDevices.h"
#include "sim/devices/SampleFirmware.h"
#include "sim/devices/SimulatedUsbHost.h"
#include "sim/services/StandInServices.h"

#include <QDir>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace kelvo;

constexpr int RIDES = 6;
constexpr int LONGEST_RIDE_SAMPLES = 1800;
/// A phone of 1080 by 1920 pixels at 440 DPI, shrunk to fit a laptop's screen.
constexpr QSize PHONE_SIZE{405, 720};
constexpr double PHONE_DPI = 165;

/// An Android phone goes back by a key that a computer's keyboard lacks.
class EscapeAsBackKey : public QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &back);
        }
        return false;
    }
};

QList<QCommandLineOption> options()
{
    return {
        {u"device"_s, u"The computer that is plugged in: gps (the default), wireless or none."_s, u"kind"_s, u"gps"_s},
        {u"case"_s, u"Plug in the device that the folder's device.json describes."_s, u"folder"_s},
        {u"phone"_s, u"Use the sizes and the behaviour of a phone; Esc is its back key."_s},
        {u"home"_s, u"Where the demo keeps its store and the saved rides."_s, u"folder"_s},
    };
}

/// Null for none. Throws `std::runtime_error` when the command line names no device that can be made.
std::shared_ptr<sim::SimulatedDevice> chosenDevice(const QCommandLineParser& commandLine)
{
    if (commandLine.isSet(u"case"_s))
        return sim::loadDeviceFile(QDir(commandLine.value(u"case"_s)).filePath(u"device.json"_s));

    // Fixed dates, so that a ride keeps its saved and shared marks from one run to the next.
    const QString kind = commandLine.value(u"device"_s);
    if (kind == u"gps")
        return sim::makeGpsComputer(sim::sampleRides(RIDES, LONGEST_RIDE_SAMPLES));
    if (kind == u"wireless")
        return sim::makeDockedComputer(sim::sampleRides(RIDES, LONGEST_RIDE_SAMPLES));
    if (kind == u"none")
        return nullptr;
    throw std::runtime_error("--device takes gps, wireless or none");
}

void setUpPlatform(const QCommandLineParser& commandLine)
{
    const QDir home(commandLine.isSet(u"home"_s)
                        ? commandLine.value(u"home"_s)
                        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kelvo-demo"_s);
    if (!home.mkpath(home.absolutePath()))
        throw std::runtime_error("can't create " + home.absolutePath().toStdString());
    QTextStream(stdout) << "The demo keeps its store and the saved rides in " << home.absolutePath() << Qt::endl;

    PlatformFacts& facts = platformFacts();
    facts.dataFolder = home.absolutePath();
    facts.documentsFolder = home.absolutePath();
    if (commandLine.isSet(u"phone"_s)) {
        facts.operatingSystem = OperatingSystem::Android;
        facts.screenSize = PHONE_SIZE;
        facts.screenDPI = PHONE_DPI;
        // That density is of the window's pixels, whatever the laptop's own screen has.
        facts.devicePixelRatio = 1;
        qGuiApp->installEventFilter(&RunScope::instance<EscapeAsBackKey>());
    }
}

/// Offers the version that the device has, so that an update can be tried but is not forced on the user at once.
void offerInstalledFirmware(sim::FirmwareService& service, const sim::SimulatedDevice* device)
{
    if (const auto* gps = dynamic_cast<const sim::GpsComputer*>(device)) {
        const sim::FirmwareVersion version = gps->firmwareVersion();
        service.offers = {{u"R9GPS"_s, version.serviceText(), sim::sampleGpsFirmware(version)}};
    } else if (const auto* station = dynamic_cast<const sim::DockingStation*>(device)) {
        service.offers = {{u"R41WLX"_s, station->version.serviceText(), sim::sampleStationFirmware(station->version)}};
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv, u"Kelvo Companion on a simulated cycle computer and stand-in web services."_s,
                    options());
    std::shared_ptr<sim::SimulatedDevice> device;
    try {
        device = chosenDevice(program.commandLine());
        setUpPlatform(program.commandLine());
    } catch (const std::runtime_error& error) {
        QTextStream(stderr) << "kelvo-demo: " << error.what() << Qt::endl;
        return EXIT_FAILURE;
    }
    // The demo's home has a store of its own, which one demo at a time may use.
    if (!program.claimStore())
        return EXIT_SUCCESS;

    ConfigCache::getInstance().loadCache();
    auto& services = RunScope::provide<sim::StandInServices>();
    services.writeSettings();
    offerInstalledFirmware(services.firmware, device.get());

    auto& usb = RunScope::provide<UsbHost, sim::SimulatedUsbHost>();
    if (device)
        usb.plug(device);
    return program.run(appScreens());
}
