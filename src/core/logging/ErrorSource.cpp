/*
 * Turns a report into a Qt signal on the component itself: the raise methods build an event with
 * an empty target, and `dispatchEvent` emits the signal that `signalOf` picks for its type.
 */
#include "core/logging/ErrorSource.h"

#include <array>

namespace kelvo {

void ErrorSource::dispatchEvent(const ErrorLoggingEvent& event)
{
    emit(this->*signalOf(event.type))(event);
}

void ErrorSource::raiseError(const QString& message, int errorType)
{
    dispatchEvent({ErrorLoggingEvent::Type::Error, errorType, message});
}

void ErrorSource::raiseWarning(const QString& message, int errorType)
{
    dispatchEvent({ErrorLoggingEvent::Type::Warning, errorType, message});
}

void ErrorSource::raiseInfo(const QString& message, int errorType)
{
    dispatchEvent({ErrorLoggingEvent::Type::Info, errorType, message});
}

ErrorSource::LoggingSignal ErrorSource::signalOf(ErrorLoggingEvent::Type type)
{
    // The order must follow `ErrorLoggingEvent::Type`, whose value is the index: `Warning` is 2
    // and picks the third signal.
    constexpr std::array BY_TYPE{&ErrorSource::loggingDebugEvent, &ErrorSource::loggingInfoEvent,
                                 &ErrorSource::loggingWarningEvent, &ErrorSource::loggingErrorEvent,
                                 &ErrorSource::loggingFatalEvent};
    return BY_TYPE.at(static_cast<std::size_t>(type));
}

}  // namespace kelvo
