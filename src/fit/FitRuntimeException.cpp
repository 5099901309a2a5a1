#include "fit/FitRuntimeException.h"

#include "fit/custom/FitErrorLoggingTyp.h"

#include <utility>

namespace kelvo::fit {

FitRuntimeException::FitRuntimeException(const QString& text)
    : FitRuntimeException(ErrorLoggingEvent::Type::Error, FitErrorLoggingTyp::ERROR_ENCODING_CODE,
                          FitErrorLoggingTyp::ERROR_ENCODING_DESC + u' ' + text)
{
}

FitRuntimeException::FitRuntimeException(const QString& text, const QString& cause)
    : FitRuntimeException(ErrorLoggingEvent::Type::Error, FitErrorLoggingTyp::ERROR_LOGICAL_CODE,
                          FitErrorLoggingTyp::ERROR_LOGICAL_DESC + u' ' +
                              (text.isEmpty() ? QString() : QString(text + u'\t')) + u' ' + cause)
{
}

FitRuntimeException::FitRuntimeException(ErrorLoggingEvent::Type event, int code, QString message)
    : _event(event), _code(code), _message(std::move(message))
{
}

}  // namespace kelvo::fit
