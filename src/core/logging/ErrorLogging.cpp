/*
 * Listens to the registered sources and turns an event into a signal raised again here, an
 * analytics record if it is a warning or worse, and a text line for the console or a file. The log
 * level works through the connections: `subscribe` makes or cuts them, and `collect` checks
 * nothing. Events handed directly to `receiveMessageFromStaticFunction` therefore pass at any
 * level.
 */
#include "core/logging/ErrorLogging.h"

#include "platform/Console.h"
#include "platform/RunScope.h"
#include "platform/Scheduler.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaMethod>

#include <algorithm>
#include <array>

namespace kelvo {
namespace {

using Type = ErrorLoggingEvent::Type;

const QString THREAD_TAG = u"MainThread"_s;

struct TypeLevel
{
    Type type;
    std::uint32_t level;
};

constexpr auto TYPE_LEVELS = std::to_array<TypeLevel>({
    {Type::Debug, ErrorLoggingLevel::DEBUG},
    {Type::Info, ErrorLoggingLevel::INFO},
    {Type::Warning, ErrorLoggingLevel::WARN},
    {Type::Error, ErrorLoggingLevel::ERROR},
    {Type::Fatal, ErrorLoggingLevel::FATAL},
});

// A level that is neither ALL nor in the table silences every registered source, even if it lies
// between two known ones.
bool isKnownLevel(std::uint32_t level)
{
    return level == ErrorLoggingLevel::ALL || std::ranges::count(TYPE_LEVELS, level, &TypeLevel::level) > 0;
}

QString formatTime(const QDateTime& time)
{
    // The sign is taken from the whole offset, so that half an hour west keeps its minus. An
    // offset of -12600 seconds is -210 minutes and gives "GMT-0330".
    const int offsetMinutes = time.offsetFromUtc() / 60;
    const int size = std::abs(offsetMinutes);
    return QLocale::c().toString(time, u"ddd MMM d yyyy - HH:mm:ss") +
           QString::asprintf(" GMT%c%02d%02d", offsetMinutes < 0 ? '-' : '+', size / 60, size % 60);
}

}  // namespace

ErrorLogging& ErrorLogging::getInstance()
{
    return RunScope::instance<ErrorLogging>();
}

void ErrorLogging::addTarget(ErrorSource* source)
{
    if (_sources.contains(source))
        return;
    _sources.insert(source);
    // The set holds bare pointers, so a destroyed source must leave it before `setLogLevel` walks
    // through it.
    connect(source, &QObject::destroyed, this, [this, source] { _sources.remove(source); });
    subscribe(source);
}

void ErrorLogging::removeTarget(ErrorSource* source)
{
    // This also drops the `destroyed` connection, so adding the source again does not pile up
    // handlers.
    if (_sources.remove(source))
        source->disconnect(this);
}

void ErrorLogging::setLogLevel(std::uint32_t level)
{
    // The new level is stored before the loop, because `subscribe` reads it from the field.
    if (std::exchange(_logLevel, level) == level)
        return;
    for (ErrorSource* source : std::as_const(_sources))
        subscribe(source);
}

void ErrorLogging::subscribe(ErrorSource* source)
{
    for (const auto& [type, level] : TYPE_LEVELS) {
        // Unique connections let this run repeatedly for one source without delivering an event
        // twice.
        if (isKnownLevel(_logLevel) && level >= _logLevel)
            connect(source, signalOf(type), this, &ErrorLogging::collect, Qt::UniqueConnection);
        else
            disconnect(source, signalOf(type), this, &ErrorLogging::collect);
    }
}

void ErrorLogging::collect(const ErrorLoggingEvent& event)
{
    receiveMessageFromStaticFunction(event);
}

void ErrorLogging::receiveMessageFromStaticFunction(const ErrorLoggingEvent& event, bool redispatch)
{
    if (redispatch)
        dispatchEvent(event);
    reportToAnalytics(event);

    const QString line = formatLine(event);
    const bool offline = loggingMode == LOGGING_MODE_OFFLINE;
    if (loggingMode == LOGGING_MODE_OFF || (offline && _logLevel <= ErrorLoggingLevel::DEBUG))
        writeToConsole(line);
    if (offline)
        appendToFile(line);
}

void ErrorLogging::reportToAnalytics(const ErrorLoggingEvent& event)
{
    // The comparison needs the `Type` values to rise with severity. Fatal events are reported as
    // errors.
    if (event.type < Type::Warning)
        return;
    AnalyticsErrorProperties record(event.type == Type::Warning ? AnalyticsErrorProperties::TYPE_WARNING
                                                                : AnalyticsErrorProperties::TYPE_ERROR,
                                    event.errorType, event.message);
    record.caller = event.errorTarget;
    record.thread = THREAD_TAG;
    raiseAnalyticsEvent(*this, record);
}

QString ErrorLogging::formatLine(const ErrorLoggingEvent& event)
{
    QString line = formatTime(scheduler().now());
    // Reading the flag also clears it, so only the first line formatted carries the revision,
    // whether or not that line is written anywhere.
    if (std::exchange(_firstLine, false))
        line += u"\t- SoftwareRevision: "_s + softwareRevision;
    const auto typeText = QString::fromLatin1(QMetaMethod::fromSignal(signalOf(event.type)).name());
    const QString target = event.errorTarget.isEmpty() ? u"null"_s : event.errorTarget;
    return line + u"\t- Type: %1\t- ID Number:%2 \t\t- Target (%3): %4\t- Message:%5"_s.arg(
                      typeText, QString::number(event.errorType), THREAD_TAG, target, event.message);
}

void ErrorLogging::appendToFile(const QString& line)
{
    // Text that could not be written earlier goes out together with the new line.
    _pendingText += _pendingText.isEmpty() ? line : u'\n' + line;
    // Keeps the newest characters: with a limit of 10, twelve lose their first two. Trimming
    // before the path check also bounds what collects while no folder or name is set.
    if (_pendingText.size() > maxLoggingSize)
        _pendingText = _pendingText.right(maxLoggingSize);
    if (loggingPath.isEmpty() || filename.isEmpty())
        return;

    QFile file(firstFileWithRoom());
    const QByteArray text = _pendingText.toUtf8() + "\r\n";
    if (file.open(QIODevice::Append) && file.write(text) == text.size() && file.flush())
        _pendingText.clear();
    else
        writeToConsole(u"Can not save logging!!%1-%2"_s.arg(QString::number(file.error()), file.errorString()));
}

QString ErrorLogging::firstFileWithRoom() const
{
    // Tries the numbers from 0 upwards. At a limit of 1,000,000 a file of that size is skipped,
    // while one of 999,999 is still chosen and may grow past the limit with the next write.
    for (int index = 0;; ++index) {
        const QFileInfo file(u"%1/%2%3.txt"_s.arg(loggingPath, filename, QString::number(index)));
        if (!file.exists() || file.size() < maxLoggingSize)
            return file.filePath();
    }
}

}  // namespace kelvo
