#pragma once

#include "communication/DeviceCommunicationHandler.h"
#include "communication/DeviceEvents.h"
#include "communication/DockingStationHandler.h"
#include "communication/UnitHandler.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace kelvo {

class Unit;

/// The device session manager, and the app's one command service. It knows which station is connected, which unit
/// sits in it and which handler serves that unit, and it runs a unit's initial load.
///
/// Any of its pointers can turn null at any time, also from inside an `emit`.
class KelvoDeviceCommunicationHandler : public DeviceCommunicationHandler
{
    Q_OBJECT

public:
    /// The first call starts USB, so the run needs its `UsbHost` by then.
    static KelvoDeviceCommunicationHandler& getInstance();

    KelvoDeviceCommunicationHandler();

    [[nodiscard]] DockingStationHandler* currentDSHandler() const { return _currentDSHandler; }
    void setCurrentDSHandler(DockingStationHandler* handler);

    [[nodiscard]] std::shared_ptr<Unit> currentOnlineUnit() const { return _currentOnlineUnit; }
    void setCurrentOnlineUnit(std::shared_ptr<Unit> unit);

    [[nodiscard]] UnitHandler* currentOnlineUnitHandler() const { return _currentOnlineUnitHandler; }
    /// Releases the handler that it replaces.
    void setCurrentOnlineUnitHandler(UnitHandler* handler);

    /// Logs are being read for saving or sharing. Like `FWUpdateMode` it survives a reset.
    [[nodiscard]] bool downloadMode() const { return _downloadMode; }
    void setDownloadMode(bool enabled);

    /// A firmware transfer runs. A station that connects meanwhile isn't scanned for a unit.
    [[nodiscard]] bool FWUpdateMode() const { return _firmwareUpdateMode; }
    void setFWUpdateMode(bool enabled);
    [[nodiscard]] bool isFirmwareTransferRunning() const override { return _firmwareUpdateMode; }

    /// The current unit's handler is in the middle of a load or a write.
    [[nodiscard]] bool isOperationRunning() const;

    /// Loads the current unit afresh: settings, totals, log headers. Stop the station's scan first.
    void reinitCurrentOnlineUnit();
    void loadRequiredUnitData();
    /// Whether the initial load is complete. The unit's `isOnline` follows the answer.
    bool checkUnitIfInitalised();

    void resetCommunicationService() override;

signals:
    void currentDSHandlerChange();
    void currentOnlineUnitChange();
    /// The initial load begins.
    void startEvent(const kelvo::CustomProgressEvent& event);
    void currentOnlineUnitInitialised();
    void downloadModeChanged();
    void firmwareUpdateModeChanged();

private:
    using UnitSignal = void (UnitHandler::*)();
    using LoadStep = void (KelvoDeviceCommunicationHandler::*)();

    void startServices();
    void onDeviceConnected(const DeviceConnectionEvent& event);
    void listenForUnit();
    void onUnitInitialised(const UnitEvent& event);
    void onUnitDisconnected();
    void onUnitSwapped();

    void load(const QString& type, UnitSignal result, LoadStep next);
    void onSettingsLoaded();
    void onTotalsLoaded();
    void onPageHeadersLoaded();
    void forgetLoadedData();

    void releaseUnit();
    void endSession();

    QPointer<DockingStationHandler> _currentDSHandler;
    std::shared_ptr<Unit> _currentOnlineUnit;
    QPointer<UnitHandler> _currentOnlineUnitHandler;
    bool _downloadMode = false;
    bool _firmwareUpdateMode = false;

    QMetaObject::Connection _loadResult;
    bool _deviceSettingsInitialised = false;
    bool _deviceTotalsInitialised = false;
    bool _pageHeaderInitialised = false;
};

}  // namespace kelvo
