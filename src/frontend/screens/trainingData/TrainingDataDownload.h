#pragma once

#include "frontend/screens/trainingData/LogTransferScreen.h"
#include "platform/Text.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace kelvo {

/// Saves the chosen logs as TCX and FIT files in the download folder. A log is marked as saved only when all of its
/// files are on disk; what failed is told at the end, when all the rest has been saved. A log that has been read no
/// longer needs the unit: it is saved also when the unit goes, and the logs that it took along are named.
class TrainingDataDownload : public kelvo::LogTransferScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(bool tcxSelected READ tcxSelected NOTIFY choiceChanged)
    Q_PROPERTY(bool fitSelected READ fitSelected NOTIFY choiceChanged)
    Q_PROPERTY(bool canChooseFolder READ canChooseFolder CONSTANT)

public:
    static inline const QString TCX_DEFAULT_SELECTED = u"tcxDefaultSelected"_s;
    static inline const QString FIT_DEFAULT_SELECTED = u"fitDefaultSelected"_s;

    TrainingDataDownload();

    /// The text without the characters that some file system or other takes amiss.
    static QString getValidFileNameString(const QString& text);
    /// The name of the log's files without number and extension, by the clock mode of the unit.
    static QString fileNameOf(const Activity& log, const QString& clockMode);

    bool tcxSelected() const { return _tcxSelected; }
    bool fitSelected() const { return _fitSelected; }
    Q_INVOKABLE void selectFormats(bool tcx, bool fit);

    static bool canChooseFolder();
    Q_INVOKABLE void onPathTouch();
    Q_INVOKABLE void chooseFolder(const QUrl& chosen);

    Q_INVOKABLE void downloadLogs();

signals:
    void folderDialogRequested(const QUrl& start);

private:
    /// A run with no format would read the logs and call them saved, though no file was written.
    bool isChoiceSufficient() const override { return _tcxSelected || _fitSelected; }
    void onConnectedUnitChanged() override;
    void onLoadFromDeviceComplete() override;
    /// Saves the logs that were read from the unit; those that weren't, unless all were, are named as not saved.
    void startSaving(const std::shared_ptr<Unit>& unit, bool allRead);

    void saveNext();
    void save(const Activity& log);
    void onSaveComplete();

    bool _tcxSelected;
    bool _fitSelected;
    QString _clockMode;
    /// The logs that were read and are still to be saved; also the sign that the saving has begun.
    std::optional<ActivityList> _toSave;
    /// The files name the unit, which the logs only refer to: it stays here after a session has dropped it.
    std::shared_ptr<Unit> _unitOfLogs;
    QStringList _damagedLogs;
    QStringList _failures;
};

}  // namespace kelvo
