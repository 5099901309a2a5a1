#pragma once

#include "core/logging/ErrorLoggingEvent.h"

#include <QObject>

namespace kelvo {

/// The base of every component that raises logging events on itself. They reach the error screen only once the
/// component is registered with `ErrorLogging::addTarget`.
///
/// Listeners run inside the raising call, and an error may reset the whole device session from there.
class ErrorSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Emits the signal of the event's type.
    void dispatchEvent(const ErrorLoggingEvent& event);

    void raiseError(const QString& message, int errorType = 0);
    void raiseWarning(const QString& message, int errorType = 0);
    void raiseInfo(const QString& message, int errorType = 0);

signals:
    void loggingDebugEvent(const kelvo::ErrorLoggingEvent& event);
    void loggingInfoEvent(const kelvo::ErrorLoggingEvent& event);
    void loggingWarningEvent(const kelvo::ErrorLoggingEvent& event);
    void loggingErrorEvent(const kelvo::ErrorLoggingEvent& event);
    void loggingFatalEvent(const kelvo::ErrorLoggingEvent& event);

protected:
    using LoggingSignal = void (ErrorSource::*)(const ErrorLoggingEvent&);

    static LoggingSignal signalOf(ErrorLoggingEvent::Type type);
};

}  // namespace kelvo
