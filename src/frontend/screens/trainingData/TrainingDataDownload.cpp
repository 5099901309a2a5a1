#include "frontend/screens/trainingData/TrainingDataDownload.h"

#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "core/language/LanguageManager.h"
#include "core/logging/ErrorLogging.h"
#include "file/FileExtension.h"
#include "file/FileHandler.h"
#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/screens/trainingData/TrainingDataItemRenderer.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/DataUtils.h"
#include "model/dataProvider/SettingOptions.h"
#include "model/device/Unit.h"
#include "model/formatter/DateFormatterMx.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <utility>

namespace kelvo {

namespace {

constexpr auto SAVE_INTERVAL = 500ms;
constexpr auto COMPLETE_DISPLAY = 2000ms;

constexpr QStringView DROPPED_CHARACTERS = u"!\"#$%&'()*,./:;<=>?[\\]^{|}~¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¹º»¿×Ø÷";

/// File systems take 255 bytes. The rest is for a number, the extension, and the suffix of the unfinished file.
constexpr qsizetype MAX_NAME_BYTES = 255 - std::ssize("_9999.tcx.XXXXXX") + 1;

struct Format
{
    bool selected;
    const QString& extension;
    FileResult (*write)(const QString& file, const Activity& log);
};

QString startText(const QDateTime& start, const QString& clockMode)
{
    if (clockMode == ClockUnit::CLOCK_24H)
        return DateFormatterMx(u"YYYY_MM_DD__JJ_NN"_s).format(start);
    // The formatter's own twelve-hour clock leaves the hour unpadded.
    const int hour = start.toLocalTime().time().hour();
    return DateFormatterMx(u"YYYY_MM_DD__LL_NN_A"_s)
        .format(start)
        .replace(u"LL"_s, QString::number((hour + 11) % 12 + 1).rightJustified(2, u'0'))
        .replace(u'A', hour < 12 ? ClockUnit::AM : ClockUnit::PM);
}

/// Cuts between two characters.
QString cutToBytes(const QString& text, qsizetype limit)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return text;
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (isContinuation(bytes[limit]))
        --limit;
    return QString::fromUtf8(bytes.first(limit));
}

FileResult writeFile(const Format& format, const QString& basePath, const Activity& log)
{
    // An error that reaches the controller resets the device, which would cost the logs that are still to be saved.
    const QSignalBlocker toldAtTheEnd(ErrorLogging::getInstance());
    return format.write(FileExtension::calculateFreeFilePath(basePath, u'.' + format.extension), log);
}

}  // namespace

TrainingDataDownload::TrainingDataDownload()
    : _tcxSelected(ConfigCache::getInstance().getValue(TCX_DEFAULT_SELECTED, true)),
      _fitSelected(ConfigCache::getInstance().getValue(FIT_DEFAULT_SELECTED, true))
{
    setTitle(LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.VIEW_TITLE"_s));
}

QString TrainingDataDownload::getValidFileNameString(const QString& text)
{
    // Beside the control characters, the invisible ones go too: a direction mark would show the name reversed, and a
    // line separator would break it in two.
    static constexpr std::array INVISIBLE{QChar::Other_Control, QChar::Other_Format, QChar::Separator_Line,
                                          QChar::Separator_Paragraph};
    // By code point: the tag characters and other format characters beyond the first plane are surrogate pairs.
    QString kept;
    kept.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        const bool invisible = std::ranges::find(INVISIBLE, QChar::category(character)) != INVISIBLE.end();
        const bool dropped = !QChar::requiresSurrogates(character) && DROPPED_CHARACTERS.contains(QChar(character));
        if (!invisible && !dropped)
            kept.append(QString::fromUcs4(&character, 1));
    }
    return kept;
}

QString TrainingDataDownload::fileNameOf(const Activity& log, const QString& clockMode)
{
    const QString name = startText(log.startDate, clockMode) + u"__"_s + (log.name.isEmpty() ? u"KELVO"_s : log.name);
    return cutToBytes(getValidFileNameString(name), MAX_NAME_BYTES);
}

void TrainingDataDownload::selectFormats(bool tcx, bool fit)
{
    _tcxSelected = tcx;
    _fitSelected = fit;
    ConfigCache::getInstance().setValue(TCX_DEFAULT_SELECTED, tcx);
    ConfigCache::getInstance().setValue(FIT_DEFAULT_SELECTED, fit);
    emit choiceChanged();
}

bool TrainingDataDownload::canChooseFolder()
{
    return !Capabilities_helper::isMobile();
}

void TrainingDataDownload::onPathTouch()
{
    if (!canChooseFolder())
        return;
    // The default folder is made only by the first download, and a dialog ignores a folder that isn't there.
    const QFileInfo current(folder());
    emit folderDialogRequested(QUrl::fromLocalFile(current.isDir() ? current.filePath() : current.path()));
}

void TrainingDataDownload::chooseFolder(const QUrl& chosen)
{
    if (!chosen.isLocalFile())
        return;
    setFolder(QDir::toNativeSeparators(chosen.toLocalFile()));
    ConfigCache::getInstance().setValue(DOWNLOAD_DIR, folder());
}

void TrainingDataDownload::downloadLogs()
{
    // Reading the logs would be in vain, and each file would only say that the folder isn't there.
    if (const auto error = makeFolder(folder())) {
        Debug::error(u"cannot create %1: %2"_s.arg(folder(), *error));
        ApplicationHandler::getInstance().showError(
            LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.ERROR_TITLE"_s),
            LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.FOLDER_ERROR"_s), folder() + u"\n\n"_s + *error);
        return;
    }
    _unitOfLogs = currentUnit();
    startRun(int{_tcxSelected} + int{_fitSelected});
}

void TrainingDataDownload::onConnectedUnitChanged()
{
    // The logs are in memory by now, and the rider expects them on disk.
    if (_toSave)
        return;
    // A unit that goes in the middle of the reading leaves the logs read so far: they are saved, and the rest named.
    // When none was read, the list tells enough: the device has gone, and nothing shows as saved.
    if (_unitOfLogs && !_unitOfLogs->as<ILogList>()->decodedLogs.isEmpty() && !currentUnit() &&
        ViewHandler::getInstance().isActive(this)) {
        ApplicationHandler::getInstance().stopCommunicationTimeout();
        startSaving(_unitOfLogs, false);
        return;
    }
    LogTransferScreen::onConnectedUnitChanged();
}

void TrainingDataDownload::onLoadFromDeviceComplete()
{
    const auto unit = currentUnit();
    if (!unit)  // its loss has been dealt with
        return;
    // The unit deleted the chosen logs before they were read. The list, emptied too, tells enough; "saved" would not.
    if (const ILogList& lists = *unit->as<ILogList>(); lists.decodedLogs.isEmpty() && lists.failedLogs.isEmpty()) {
        endRun();
        return;
    }
    startSaving(unit, true);
}

void TrainingDataDownload::startSaving(const std::shared_ptr<Unit>& unit, bool allRead)
{
    ILogList& lists = *unit->as<ILogList>();
    _unitOfLogs = unit;
    _toSave = std::exchange(lists.decodedLogs, {});
    _damagedLogs = damagedLogTexts(lists);
    if (!allRead) {
        const QString notRead = LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.NOT_READ"_s);
        for (const auto& log : std::as_const(logs)) {
            if (!_toSave->contains(log) && !lists.failedLogs.contains(log))
                _damagedLogs.append(failureText(*log, {notRead}));
        }
    }
    _clockMode = DataUtils::getInstance().clockMode;
    saveNext();
}

void TrainingDataDownload::saveNext()
{
    if (_toSave->isEmpty()) {
        _failures += _damagedLogs;
        onSaveComplete();
        return;
    }
    save(*_toSave->takeFirst());
    after(SAVE_INTERVAL, [this] { saveNext(); });
}

void TrainingDataDownload::save(const Activity& log)
{
    const std::array formats{Format{_tcxSelected, FileExtension::TCX_FILE, &FileHandler::saveTCX},
                             Format{_fitSelected, FileExtension::FIT_FILE, &FileHandler::saveFIT}};
    const QString basePath = folder() + u'/' + fileNameOf(log, _clockMode);
    int written = 0;
    QStringList reasons;
    for (const Format& format : formats) {
        if (!format.selected)
            continue;
        if (const FileResult result = writeFile(format, basePath, log)) {
            ++written;
        } else {
            Debug::error(u"save%1 error: %2"_s.arg(format.extension.toUpper(), *result.error));
            reasons.append(format.extension.toUpper() + u": "_s + *result.error);
        }
        countExport();
    }

    // A log that lacks one of the chosen files must stay ticked, so that the next download makes it.
    if (!reasons.isEmpty()) {
        _failures.append(failureText(log, reasons));
    } else if (written > 0) {
        setMark(Activity::ALREADY_SAVED, log);
        refreshRow(log);
    }
}

void TrainingDataDownload::onSaveComplete()
{
    if (!_failures.isEmpty()) {
        TrainingDataItemRenderer::renderedDic().clear();
        ApplicationHandler::getInstance().showError(
            LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.ERROR_TITLE"_s),
            LanguageManager::getString(u"TRAINING_DATA_DOWNLOAD.ERROR_DESCRIPTION"_s), _failures.join(u"\n\n"_s));
        return;
    }
    show(View::Complete);
    after(COMPLETE_DISPLAY, [this] {
        TrainingDataItemRenderer::renderedDic().clear();
        endRun();
    });
}

}  // namespace kelvo
