#pragma once

#include "communication/DockingStationHandler.h"
#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace kelvo {

/// Plays the docking station for the GPS computer, which sits on the cable itself: every check finds a unit, and the
/// first one of a connection identifies it.
class R9GPSDSHandler : public DockingStationHandler
{
    Q_OBJECT

public:
    static inline const QString LOAD_INITIALINFORMATION_COMMAND = u"86 12 0 0 0 0 0 0 15 0 0 113"_s;
    static constexpr std::size_t LOAD_INITIALINFORMATION_BYTES_TO_RECEIVE = 22;

    R9GPSDSHandler();

    void destructor() override;
    void loadFromKX(const QString& type) override;
    void scanDockingStation() override;
    void stopScanDockingStation() override;
    void startScanDockingStation() override;
    [[nodiscard]] bool needsReceiveWatch() const override { return true; }

private:
    void onUnitInformation(ByteSpan reply);
    std::shared_ptr<Unit> decodeUnitInformation(ByteSpan reply);

    Timer _check;
};

}  // namespace kelvo
