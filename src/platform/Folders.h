#pragma once

#include <QString>

#include <optional>

namespace kelvo {

/// Makes the folder and those above it that are missing. Gives the system's reason when that fails; a folder that is
/// there already is no failure.
std::optional<QString> makeFolder(const QString& folder);

}  // namespace kelvo
