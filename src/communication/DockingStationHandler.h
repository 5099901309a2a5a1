#pragma once

#include "communication/DeviceEvents.h"
#include "communication/DeviceHandler.h"
#include "platform/Text.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kelvo {

/// Base of the handlers that find and identify the unit behind a USB connection, and that flash a docking station.
/// One handler serves every connection of its station type, and remembers the station's mode and version across them.
class DockingStationHandler : public DeviceHandler
{
    Q_OBJECT

public:
    /// For `loadFromKX`.
    static inline const QString CHECK_UNIT_CONNECTED = u"checkUnitConnected"_s;
    static inline const QString LOAD_UNIT_INFORMATION = u"loadUnitInformation"_s;
    static inline const QString CHECK_DS_VERSION = u"checkDSVersion"_s;

    static inline const QString DS_MODE_UNKNOWN = u"unknownMode"_s;
    static inline const QString DS_MODE_NORMAL = u"normalMode"_s;
    static inline const QString DS_MODE_BOOTLOADER = u"bootloaderMode"_s;

    explicit DockingStationHandler(QString type);

    void destructor() override;

    /// Starts looking for a unit on a new connection.
    virtual void scanDockingStation() = 0;
    virtual void stopScanDockingStation();
    virtual void startScanDockingStation();

    /// The identified unit no longer answers from the station: it has left, as a poll would have found had the rider
    /// been slower in swapping it for another. The next poll identifies whichever unit sits in the station now.
    virtual void forgetUnit();

    /// The display form of the given version, or of the station's own: "1.2" for "10200".
    [[nodiscard]] virtual QString getDSVersionString(const QString& version = {}) const;

    [[nodiscard]] virtual int getValidFileRows() const;
    [[nodiscard]] virtual bool isValidFWFile(const QStringList& lines) const;
    virtual void goToBootloader();
    virtual void startUpdate(const QStringList& lines);

    /// A name of `DockingStations`.
    const QString dsType;
    QString dsMode = DS_MODE_UNKNOWN;
    /// 10200 for version 1.2; 0 while it isn't known.
    unsigned dsVersion = 0;
    /// A unit in the station has been identified.
    bool unitInitialised = false;
    bool scanDockingStationStopped = false;

    /// Called during `startUpdate`, the first two with the index of the line that the station has just accepted.
    std::function<void(int line)> installUpdateProgress;
    std::function<void(int line)> installVerificationProgress;
    std::function<void()> installUpdateSuccess;

signals:
    void unitConnectedEvent();
    void unitDisconnectedEvent();
    void unitInitialisedEvent(const kelvo::UnitEvent& event);

protected:
    /// False when the handler is released, or when the command service is busy, in which case the load is queued.
    bool mayRunLoad(const QString& type);

private:
    void onUnitConnected();
};

}  // namespace kelvo
