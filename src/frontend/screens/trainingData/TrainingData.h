#pragma once

#include "frontend/shell/base/DeviceMainScreen.h"
#include "model/device/UnitInterfaces.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvo {

/// The app's main screen: the logs of the connected unit, which the user ticks and names, and then hands to the
/// download screen or the sharing screen. Its rows are `TrainingDataItemRenderer`s.
class TrainingData : public kelvo::DeviceMainScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(int logCount READ logCount NOTIFY logsChanged)
    /// Says how many rides on the unit could not be read; empty when all could.
    Q_PROPERTY(QString unreadableNotice READ unreadableNotice NOTIFY logsChanged)

public:
    TrainingData();

    int logCount() const { return static_cast<int>(_logs.size()); }
    QString unreadableNotice() const;
    /// Null outside the list.
    std::shared_ptr<Activity> logAt(int index) const { return _logs.value(index); }

    /// The ticked logs, and those that no row has shown yet and that lack the mark with this key prefix.
    ActivityList getSelectedLogs(const QString& markPrefix) const;

    /// Has the row of that log fill itself again.
    void updateLogItemRenderer(const QString& guid);

    Q_INVOKABLE void downloadData();
    Q_INVOKABLE void shareData();

signals:
    void logsChanged();
    void logUpdated(int index);

private:
    void onConnectedUnitChanged() override;
    void updateView() override;
    /// The list may be shown while the unit deletes its logs.
    void onLogsDeleted();

    void setLogs(ActivityList logs, int unreadable = 0);
    void handOver(const QString& markPrefix, const QString& screenId);

    ActivityList _logs;
    int _unreadable = 0;
};

}  // namespace kelvo
