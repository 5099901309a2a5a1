#pragma once

#include "platform/HttpClient.h"

#include <QString>

#include <optional>

namespace kelvo {

/// Why a downloaded file must not be sent to a device; nothing when it came whole and is neither a web page nor a
/// message of the service.
std::optional<QString> downloadProblem(const HttpResponse& response);

}  // namespace kelvo
