#pragma once

#include "core/logging/ErrorLoggingEvent.h"

#include <QString>

namespace kelvo::fit {

/// A failure of the FIT library, with the logging event under which it is to be reported. It is deliberately no
/// `std::exception`, so that a handler of general failures never swallows it together with its code.
class FitRuntimeException
{
public:
    /// An encoding error.
    explicit FitRuntimeException(const QString& text);
    /// A logical error that stems from a failure of the platform, whose own message is `cause`.
    FitRuntimeException(const QString& text, const QString& cause);
    FitRuntimeException(ErrorLoggingEvent::Type event, int code, QString message);

    ErrorLoggingEvent::Type event() const { return _event; }
    int code() const { return _code; }
    const QString& message() const { return _message; }

private:
    ErrorLoggingEvent::Type _event;
    int _code;
    QString _message;
};

}  // namespace kelvo::fit
