#pragma once

#include "platform/HttpClient.h"

#include <QString>

#include <optional>

namespace kelvo {

/// Why a downloaded file must not be sent to a device; nothing when it came whole and is no web page.
std::optional<QString> downloadProblem(const HttpResponse& response);

}  // namespace kelvo
