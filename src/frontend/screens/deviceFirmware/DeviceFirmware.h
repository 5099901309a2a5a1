#pragma once

#include "frontend/screens/OnlineDeviceScreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvo {

/// Shows the installed firmware, asks the update service for another and installs it: on the GPS computer itself, or on
/// the wireless computer's docking station, with or without the computer in it.
///
/// From Start to the end of the run the screen can't be left, and nothing but the loss of the device disturbs it.
class DeviceFirmware : public kelvo::OnlineDeviceScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(Answer answer MEMBER _answer NOTIFY changed)
    /// A check is out, so the offer on show may be stale and can't be started.
    Q_PROPERTY(bool checking MEMBER _checking NOTIFY changed)
    Q_PROPERTY(QString newFirmwareAvailableInfo MEMBER _newFirmwareAvailableInfo NOTIFY changed)
    Q_PROPERTY(QString firmwareUpToDate MEMBER _firmwareUpToDate NOTIFY changed)
    /// False for a unit whose firmware, and whose station's, can't be updated at all.
    Q_PROPERTY(bool firmwareUpdateSupported MEMBER _firmwareUpdateSupported NOTIFY changed)

public:
    enum class Answer { UpdateOffered, UpToDate, CheckFailed };
    Q_ENUM(Answer)

    DeviceFirmware();

    Q_INVOKABLE void startFirmwareUpdate();

signals:
    void changed();

protected:
    void initialize() override;
    void updateView() override;
    void onConnectedUnitChanged() override;
    void onDSHandlerChanged() override;
    void onUnitDataLoaded() override;
    void onFWUPdateRequired() override;
    void onOnline() override;
    void onProgressStarted(const CustomProgressEvent& event) override;
    void onProgressChanged(const CustomProgressEvent& event) override;
    void onProgressComplete() override;
    void onLogDeleted() override;

private:
    enum class Run { None, LoadingFile, DeletingLogs, Transferring, Finished };

    void chooseView();
    void showWithoutVersion(View view);
    void updateViewWithoutUnit();
    void check(const Unit& unit);
    void onUpdatesAvailableChange();
    void setChecking(bool checking);
    void showVersions();

    void setRun(Run run);
    void onDeviceChangedInRun();
    void loadStationFile();
    void loadUnitFile();
    void onUpdateFileLoaded();
    void startFWUpdateNow();
    void onTransferProgress(const CustomProgressEvent& event);
    void onStationError();
    void onUnitError();
    void onFWComplete();
    void stopListeningToUpdaters();

    std::shared_ptr<Unit> unitToUpdate() const;

    /// Stands in for the computer while the docking station is empty.
    std::shared_ptr<Unit> _tmpUnit;
    /// Both versions are in display form.
    QString _installedFWVersion;
    QString _newFw;
    QString _newFirmwareAvailableInfo;
    QString _firmwareUpToDate;
    bool _firmwareUpdateSupported = true;
    Answer _answer = Answer::CheckFailed;
    bool _checking = false;
    Run _run = Run::None;
    /// The unit's data had loaded when the rider started, so its logs go before the flashing.
    bool _deleteLogsFirst = false;
};

}  // namespace kelvo
