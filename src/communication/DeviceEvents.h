#pragma once

#include "platform/Bytes.h"

#include <QString>

#include <memory>

namespace kelvo {

class Unit;

/// How far an operation has come.
struct CustomProgressEvent
{
    unsigned progress = 0;  ///< percent
    int index = 1;          ///< the item in progress, from 1
    int total = 1;          ///< the number of items

    bool operator==(const CustomProgressEvent&) const = default;
};

/// A complete reply, tagged with the command text of the frame that asked for it.
struct DeviceDataCompleteEvent
{
    QString command;
    Bytes data;
    QString startAdress;
};

/// A USB device came or went, as the transport tells it.
struct USBConnectedEvent
{
    int usbPort = -1;        ///< the device's id
    QString dockingStation;  ///< a name of `DockingStations`; empty for an unknown product
};

/// The same, as the command service tells it.
struct DeviceConnectionEvent
{
    QString usbPort;
    QString dockingStation;
};

struct UnitEvent
{
    std::shared_ptr<Unit> unit;
};

}  // namespace kelvo
