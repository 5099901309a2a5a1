#pragma once

#include <QString>

#include <optional>

namespace kelvo {

/// How writing a file ended. It is true only when the whole file stands under its name.
struct [[nodiscard]] FileResult
{
    /// Why the file was not written; none on success.
    std::optional<QString> error;

    explicit operator bool() const { return !error.has_value(); }
};

}  // namespace kelvo
