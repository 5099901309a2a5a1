#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvo {

/// Why a downloaded file must not be sent to a device; nothing when it came whole and is neither a web page nor a
/// message of the service.
std::optional<QString> downloadProblem(const HttpResponse& response);

/// What a download that may have been cut off unnoticed comes to. Files have no checksum of their own: when the server
/// doesn't state the length, only a second copy that agrees with the first shows that it is whole.
struct CopyCheck
{
    enum class Outcome { Whole, FetchAgain, Refused };
    Outcome outcome;
    /// Why, when refused.
    QString problem;
};
/// `firstCopy` is empty for the first download, and the first copy's body for the second.
CopyCheck checkCopy(const HttpResponse& response, const QByteArray& firstCopy);

}  // namespace kelvo
