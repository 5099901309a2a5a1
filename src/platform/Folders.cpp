#include "platform/Folders.h"

#include <filesystem>
#include <system_error>

namespace kelvo {

std::optional<QString> makeFolder(const QString& folder)
{
    // Unlike QDir::mkpath, this keeps the system's reason.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (!error)
        return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

}  // namespace kelvo
