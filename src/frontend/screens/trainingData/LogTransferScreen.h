#pragma once

#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "model/device/UnitInterfaces.h"
#include "model/device/activity/Activity.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace kelvo {

/// The base of the two screens to which the log list hands its chosen logs. The user says where the logs are to go; a
/// run then reads them from the unit, with the menu and the way back locked until it ends or the unit goes.
class LogTransferScreen : public kelvo::DeviceConnectionScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(kelvo::ActivityList logs MEMBER logs)
    Q_PROPERTY(kelvo::LogTransferScreen::UpdateFunction updateFunction READ updateFunction WRITE setUpdateFunction)
    Q_PROPERTY(QString folder READ folder NOTIFY choiceChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY choiceChanged)
    /// Says how many logs were chosen.
    Q_PROPERTY(QString selectionText READ selectionText CONSTANT)

public:
    /// Refreshes the log list's row of the log with this GUID.
    using UpdateFunction = std::function<void(const QString& guid)>;

    LogTransferScreen();

    ActivityList logs;

    const UpdateFunction& updateFunction() const { return _updateFunction; }
    void setUpdateFunction(UpdateFunction function) { _updateFunction = std::move(function); }

    const QString& folder() const { return _dir; }
    bool canStart() const { return _storageGranted && isChoiceSufficient(); }
    QString selectionText() const;

    /// A paragraph that names the log and gives the reasons for which it failed.
    static QString failureText(const Activity& log, const QStringList& reasons);

signals:
    void choiceChanged();

protected:
    virtual bool isChoiceSufficient() const = 0;

    void initialize() override;
    void onConnectedUnitChanged() override;
    void onLoadFromDeviceProgress(const CustomProgressEvent& event) override;

    void setFolder(const QString& folder);

    /// Reads the logs, of which each is then to go to so many files or services.
    void startRun(int targetsPerLog);
    /// Moves the bar on by one file or upload.
    void countExport();
    void refreshRow(const Activity& log) const;
    /// Unlocks, and goes back to the log list.
    void endRun();

    /// A failure paragraph for each log that could not be read.
    static QStringList damagedLogTexts(const ILogList& lists);

private:
    void askForStorage();
    void onApplicationStateChanged(Qt::ApplicationState state);

    UpdateFunction _updateFunction;
    QString _dir;
    bool _storageGranted = false;
    QMetaObject::Connection _permissionAnswer;
};

}  // namespace kelvo
