#include "communication/DockingStationHandler.h"

#include "communication/DeviceCommunicationHandler.h"

#include <utility>

namespace kelvo {

DockingStationHandler::DockingStationHandler(QString type) : dsType(std::move(type))
{
    connect(this, &DockingStationHandler::unitConnectedEvent, this, &DockingStationHandler::onUnitConnected);
}

void DockingStationHandler::destructor()
{
    unitInitialised = false;
    scanDockingStationStopped = false;
    DeviceHandler::destructor();
}

void DockingStationHandler::stopScanDockingStation()
{
    scanDockingStationStopped = true;
}

void DockingStationHandler::startScanDockingStation()
{
    scanDockingStationStopped = false;
}

void DockingStationHandler::forgetUnit()
{
    unitInitialised = false;
    emit unitDisconnectedEvent();
}

QString DockingStationHandler::getDSVersionString(const QString& /*version*/) const
{
    return u"0"_s;
}

int DockingStationHandler::getValidFileRows() const
{
    return 0;
}

bool DockingStationHandler::isValidFWFile(const QStringList& /*lines*/) const
{
    return false;
}

void DockingStationHandler::goToBootloader() {}

void DockingStationHandler::startUpdate(const QStringList& /*lines*/) {}

bool DockingStationHandler::mayRunLoad(const QString& type)
{
    if (isReleased())
        return false;
    if (!commandService().nativeProcessIsBusy)
        return true;
    commandService().addToCommandQueue(type, DeviceCommunicationHandler::COMMAND_MODE_LOAD, *this);
    return false;
}

void DockingStationHandler::onUnitConnected()
{
    if (!unitInitialised)
        loadFromKX(LOAD_UNIT_INFORMATION);
}

}  // namespace kelvo
