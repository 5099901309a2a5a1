#pragma once

#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/ErrorSource.h"
#include "platform/Text.h"

#include <QSet>

namespace kelvo {

/// The error collector. It raises the logging events of all registered sources again on itself, where the application
/// controller listens, and writes a log line for each.
class ErrorLogging : public ErrorSource
{
    Q_OBJECT

public:
    static inline const QString LOGGING_MODE_OFF = u"off"_s;
    static inline const QString LOGGING_MODE_OFFLINE = u"offline"_s;
    static inline const QString LOGGING_MODE_ONLINE = u"online"_s;

    static ErrorLogging& getInstance();

    /// Registers a source, once however often it is added. A source that is destroyed leaves by itself.
    void addTarget(ErrorSource* source);
    void removeTarget(ErrorSource* source);

    /// Collects the event of code that is no `ErrorSource`.
    void receiveMessageFromStaticFunction(const ErrorLoggingEvent& event, bool redispatch = true);

    std::uint32_t logLevel() const { return _logLevel; }
    void setLogLevel(std::uint32_t level);

    QString loggingMode = LOGGING_MODE_OFFLINE;
    /// Log files are written only when both folder and name are set.
    QString loggingPath;
    QString filename;
    /// The size in bytes at which a log file is full, and the most characters that wait for one.
    std::uint32_t maxLoggingSize = 1'000'000;
    QString softwareRevision;

signals:
    void ERROR(const kelvo::AnalyticsEvent& event);
    void WARNING(const kelvo::AnalyticsEvent& event);

private:
    void subscribe(ErrorSource* source);
    void collect(const ErrorLoggingEvent& event);
    void reportToAnalytics(const ErrorLoggingEvent& event);
    QString formatLine(const ErrorLoggingEvent& event);
    void appendToFile(const QString& line);
    QString firstFileWithRoom() const;

    std::uint32_t _logLevel = ErrorLoggingLevel::ALL;
    QSet<ErrorSource*> _sources;
    QString _pendingText;
    bool _firstLine = true;
};

}  // namespace kelvo
