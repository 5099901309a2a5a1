#pragma once

#include "model/device/CapabilityHolder.h"
#include "platform/Text.h"

#include <QString>

#include <memory>

namespace kelvo {

class Settings;
class Totals;

/// A cycle computer: its identity, and its settings and totals as last read from it.
class Unit : public CapabilityHolder
{
public:
    /// The type codes. The wireless unit's code has a dot that the type of its docking station lacks.
    static inline const QString R41WLX = u"R4.1WLX"_s;
    static inline const QString R9GPS = u"R9GPS"_s;

    /// Tells one device from another across runs. Empty until the unit is identified.
    QString GUID() const { return serialNumber.isEmpty() ? QString() : type + u'_' + serialNumber; }

    bool isKnownFamily() const { return type == R41WLX || type == R9GPS; }

    QString type;
    QString serialNumber;
    QString softwareRevision;
    bool isOnline = false;
    std::shared_ptr<Settings> currentSettings;
    std::shared_ptr<Totals> currentTotals;
};

}  // namespace kelvo
