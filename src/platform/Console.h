#pragma once

#include <QString>

namespace kelvo {

/// The Qt logging category of the lines on the developer console.
inline constexpr char CONSOLE_CATEGORY[] = "kelvo";

/// Writes one line to the developer console.
void writeToConsole(const QString& line);

}  // namespace kelvo
