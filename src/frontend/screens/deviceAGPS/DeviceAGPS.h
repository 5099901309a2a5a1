#pragma once

#include "frontend/screens/OnlineDeviceScreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Sends satellite-assistance data to the GPS computer, and tells until when the data last sent to it is valid.
class DeviceAGPS : public kelvo::OnlineDeviceScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(bool agpsSupported MEMBER _agpsSupported NOTIFY unitChanged)
    Q_PROPERTY(QString lastTransferredInfo MEMBER _lastTransferredInfo NOTIFY unitChanged)

public:
    /// With "_" and a unit's `GUID` behind it, the store's key of the time at which that unit's data expires.
    static inline const QString LAST_AGPS_TRANSFER = u"lastAGPSTransfer"_s;

    DeviceAGPS();

    Q_INVOKABLE void transferAGPS();

signals:
    void unitChanged();

protected:
    void updateView() override;
    void onConnectedUnitChanged() override;
    void onOnline() override;
    void onAGPSTransferProgress(const CustomProgressEvent& event) override;
    void onAGPSTransferComplete() override;

private:
    static QString storeKey();

    bool _agpsSupported = false;
    bool _transferring = false;
    QString _lastTransferredInfo;
};

}  // namespace kelvo
