/*
 * Holds the steps shared by the screens that move logs off the unit: asking for storage access,
 * reading the logs, showing progress and going back. initialize sets the default folder and asks
 * for access; a derived screen then calls startRun, counts its exports with countExport and
 * finishes with endRun. startRun switches the download mode on and locks the way back, and endRun
 * undoes both. Losing the unit leads to endRun as well.
 */
#include "frontend/screens/trainingData/LogTransferScreen.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "frontend/screens/trainingData/TrainingDataItemRenderer.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/frame/MainApplicationDrawer.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/StoragePermission.h"
#include "platform/Text.h"

#include <QDir>
#include <QGuiApplication>

namespace kelvo {

LogTransferScreen::LogTransferScreen()
{
    saveAsOldScreen = false;
    setHasBackwardNavigation(true);
}

QString LogTransferScreen::selectionText() const
{
    return replaceFirst(LanguageManager::getString(u"TRAINING_DATA.SELECTION"_s), u"##count##",
                        QString::number(logs.size()));
}

void LogTransferScreen::initialize()
{
    _dir = downloadFolder();
    show(View::DeviceConnected);
    askForStorage();
    // Called by hand, because a unit that went before this screen was set up may bring no further
    // change to react to.
    onConnectedUnitChanged();
}

void LogTransferScreen::askForStorage()
{
    StoragePermission& permission = StoragePermission::getInstance();
    _storageGranted = permission.isGranted();
    if (_storageGranted)
        return;
    // The answer is not returned by the request but looked up when the app becomes active again.
    // Listening starts first, so that no change of state is missed.
    _permissionAnswer =
        listen(*qGuiApp, &QGuiApplication::applicationStateChanged, &LogTransferScreen::onApplicationStateChanged);
    permission.request(_dir);
}

void LogTransferScreen::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    // One answer is enough; otherwise every later return to the app would run this again.
    disconnect(_permissionAnswer);
    _storageGranted = StoragePermission::getInstance().isGranted();
    if (_storageGranted)
        QDir().mkpath(_dir);
    // canStart depends on the permission, so the view must read it again whether access was
    // granted or not.
    emit choiceChanged();
}

void LogTransferScreen::onConnectedUnitChanged()
{
    // Only the loss of the unit matters. The goBack in endRun is meant for this screen, so it must
    // not run while another one is active.
    if (currentUnit() || !ViewHandler::getInstance().isActive(this))
        return;
    ApplicationHandler::getInstance().stopCommunicationTimeout();
    endRun();
}

void LogTransferScreen::setFolder(const QString& folder)
{
    _dir = folder;
    emit choiceChanged();
}

void LogTransferScreen::startRun(int targetsPerLog)
{
    KelvoDeviceCommunicationHandler::getInstance().setDownloadMode(true);
    show(View::Progress);
    setHasBackwardNavigation(false);
    // Three logs with two targets each reserve 3 * 2 = 6 steps of sharingPercentPerFile.
    // countExport adds one step per call, so targetsPerLog has to match the calls made for each
    // log.
    exportTotal = sharingPercentPerFile * static_cast<int>(logs.size()) * targetsPerLog;
    loadLogsFromDecive(logs);
}

void LogTransferScreen::onLoadFromDeviceProgress(const CustomProgressEvent& event)
{
    DeviceConnectionScreen::onLoadFromDeviceProgress(event);
    header()->setProgress(progress());
}

void LogTransferScreen::countExport()
{
    progressCurrent += sharingPercentPerFile;
    header()->setProgress(progress());
}

void LogTransferScreen::refreshRow(const Activity& log) const
{
    // Calling an empty std::function would throw, and none is set until the log list supplies one.
    if (_updateFunction)
        _updateFunction(log.GUID);
}

void LogTransferScreen::endRun()
{
    KelvoDeviceCommunicationHandler::getInstance().setDownloadMode(false);
    setHasBackwardNavigation(true);
    ViewHandler& views = ViewHandler::getInstance();
    // Going back would only close an open menu, and leave the user here with the logs of a unit that has gone.
    views.drawer()->setOpen(false);
    views.goBack();
}

QString LogTransferScreen::failureText(const Activity& log, const QStringList& reasons)
{
    // A log named Tour gives its date, " - " and Tour on the first line, then one line per reason.
    // Without a name the date stands alone.
    QString title = TrainingDataItemRenderer::dateText(log);
    if (!log.name.isEmpty())
        title += u" - "_s + log.name;
    return title + u'\n' + reasons.join(u'\n');
}

QStringList LogTransferScreen::damagedLogTexts(const ILogList& lists)
{
    QStringList texts;
    for (const auto& log : lists.failedLogs)
        texts.append(failureText(*log, {LanguageManager::getString(u"TRAINING_DATA.DAMAGED"_s)}));
    return texts;
}

}  // namespace kelvo
