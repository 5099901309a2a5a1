#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

namespace kelvo {

/// Why a downloaded file must not be sent to a device; nothing when it came whole and is neither a web page nor a
/// message of the service, by its shape or by the type that the server declares for it.
std::optional<QString> downloadProblem(const HttpResponse& response);

/// What shows that a second copy of a download of unstated length agrees with the first.
enum class CopyRule {
    /// The same bytes, for a file that is the same for everyone, such as firmware.
    SameBytes,
    /// The same length, for data that the host makes for the moment of the request and stamps differently each time.
    /// A copy that was cut off on its way still differs in length.
    SameLength,
};

/// What a download that may have been cut off unnoticed comes to. Files have no checksum of their own: when the server
/// doesn't state the length, only a second copy that agrees with the first shows that it is whole.
struct CopyCheck
{
    enum class Outcome { Whole, FetchAgain, Refused };
    Outcome outcome;
    /// Why, when refused.
    QString problem;
};
/// `firstCopy` is empty for the first download, and the first copy's body for the second. Of each copy only its first
/// `usedLength` bytes count, so two that both reach it agree in length however far beyond it they go.
CopyCheck checkCopy(const HttpResponse& response, const QByteArray& firstCopy, CopyRule rule,
                    qsizetype usedLength = std::numeric_limits<qsizetype>::max());

}  // namespace kelvo
