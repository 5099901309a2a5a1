// The operations that change the device.

#include "core/cache/ConfigCache.h"
#include "frontend/screens/deviceAGPS/DeviceAGPS.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "sim/devices/SampleFirmware.h"
#include "sweep/Operations.h"

namespace kelvo::operations {
namespace {

/// Started by one button on one screen, which shows a completion view at the end.
class Write : public Operation
{
public:
    // The two names are all that sets a simple write apart, so `deleteRides()` uses this class as
    // it is.
    Write(Sweep& app, QString screen, QString button)
        : Operation(app), _screen(std::move(screen)), _button(std::move(button))
    {
    }

    void prepare() override
    {
        _app.connectDevice();
        // `visit()` does nothing when the screen is already shown, so a completion left by the
        // last round would stay and pass for a new success. Going elsewhere first gets rid of it.
        if (Sweep::showsCompletion())
            _app.visit(ViewHandler::VIEW_TRAINING_DATA);
        _app.visit(_screen);
        // The button can be there before it may be used. It is looked up only once it shows.
        _app.await(
            "the button", [this] { return _app.shows(_button) && _app.find(_button)->isEnabled(); }, 1min);
    }

    void start() override { _app.tap(_button); }
    bool announcesSuccess() const override { return Sweep::showsCompletion(); }

    // Read from the simulated device's own state and not from the app, so a write that the app
    // only believes in is noticed. Exactly one of `gps` and `station` is set.
    Facts facts() const override
    {
        const Bytes totals = _app.gps ? _app.gps->memory.read(sim::GpsComputer::TOTALS_ADDRESS, GPS_TOTALS_SIZE)
                                      : _app.station->computer->totals;
        return {{u"rides"_s, QString::number(_app.gps ? _app.gps->logCount : _app.station->computer->logCount())},
                {u"totals"_s, digest(toQByteArray(totals))}};
    }

private:
    static constexpr std::size_t GPS_TOTALS_SIZE = 32;

    QString _screen;
    QString _button;
};

class SettingsUpload : public Write
{
public:
    explicit SettingsUpload(Sweep& app) : Write(app, ViewHandler::VIEW_DEVICE_SETTINGS, u"uploadBtn"_s) {}

    void prepare() override
    {
        Write::prepare();
        // Comes after the screen is open and its button usable. The new distance gives the upload
        // something to change in the totals.
        _app.enter(u"totalDistance1"_s, u"1500"_s);
    }

    Facts facts() const override
    {
        Facts facts = Write::facts();
        // Only whether the clock was set is noted, because the time itself moves on from round to
        // round and couldn't be compared.
        if (_app.gps ? _app.gps->clockSetTo : _app.station->computer->clockSetTo)
            facts[u"clock"_s] = u"set"_s;
        return facts;
    }
};

class AgpsTransfer : public Write
{
public:
    // The button that starts this transfer has the name `deleteButton` on its screen too.
    explicit AgpsTransfer(Sweep& app) : Write(app, ViewHandler::VIEW_DEVICE_AGPS, u"deleteButton"_s) {}

    // The validity is kept by the app and outlives the round's device. Zero counts as none, as
    // `facts()` asks for more than 0.
    void forget() override { ConfigCache::getInstance().setValue(validityKey(), 0); }

    Facts facts() const override
    {
        Facts facts = Write::facts();
        // Reads `gps` without a test, so this operation can be used only with `Family::Gps`.
        if (!_app.gps->agpsData.empty())
            facts[u"data"_s] = digest(toQByteArray(_app.gps->agpsData));
        if (ConfigCache::getInstance().getValue(validityKey(), 0) > 0) {
            // A stored validity tells the app that the device has its data, so it must not be
            // there before the data is.
            EXPECT_TRUE(facts.contains(u"data"_s)) << "a validity without data";
            facts[u"validity"_s] = u"stored"_s;
        }
        return facts;
    }

private:
    static QString validityKey()
    {
        // Has to equal the key that the app writes, serial number included. With another one
        // `forget()` would clear nothing and `facts()` would miss the validity.
        return u"%1_R9GPS_%2"_s.arg(DeviceAGPS::LAST_AGPS_TRANSFER).arg(sim::GpsComputer::DEFAULT_SERIAL_NUMBER);
    }
};

class FirmwareUpdate : public Write
{
public:
    explicit FirmwareUpdate(Sweep& app) : Write(app, ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, u"startButton"_s)
    {
        constexpr sim::FirmwareVersion NEWER{1, 3};
        // Offered from the constructor, and so before `begin()` launches the app. No device exists
        // at that point, which is why there is a file for both families.
        app.services.firmware.offers = {{u"R9GPS"_s, NEWER.serviceText(), sim::sampleGpsFirmware(NEWER)},
                                        {u"R41WLX"_s, NEWER.serviceText(), sim::sampleStationFirmware(NEWER)}};
    }

    Facts facts() const override
    {
        Facts facts = Write::facts();
        // The digest is added only for a completed flash, so an update that breaks off leaves no
        // firmware fact instead of a partial one.
        if (_app.gps && _app.gps->bootloader.complete)
            facts[u"firmware"_s] = digest(toQByteArray(_app.gps->bootloader.flashed));
        if (_app.station && _app.station->bootloader.complete)
            facts[u"firmware"_s] = digest(toQByteArray(_app.station->bootloader.flashedFile()));
        return facts;
    }
};

}  // namespace

std::unique_ptr<Operation> uploadSettings(Sweep& app)
{
    return std::make_unique<SettingsUpload>(app);
}

// Needs no facts of its own: the deletion shows in the number of rides on the device.
std::unique_ptr<Operation> deleteRides(Sweep& app)
{
    return std::make_unique<Write>(app, ViewHandler::VIEW_DELETE_TRAININGS, u"deleteButton"_s);
}

std::unique_ptr<Operation> transferAgps(Sweep& app)
{
    return std::make_unique<AgpsTransfer>(app);
}

std::unique_ptr<Operation> updateFirmware(Sweep& app)
{
    return std::make_unique<FirmwareUpdate>(app);
}

}  // namespace kelvo::operations
