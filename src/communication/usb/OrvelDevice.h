#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// One USB device as the extension names it.
struct OrvelDevice
{
    int vid = -1;
    int pid = -1;
    /// What connecting, disconnecting and sending address it by.
    int id = -1;

    bool operator==(const OrvelDevice&) const = default;

    [[nodiscard]] QString toString() const { return u"ID: %1 vID: %2 pID: %3"_s.arg(id).arg(vid).arg(pid); }
};

}  // namespace kelvo
