#pragma once

#include "platform/RunScope.h"

#include <QString>

namespace kelvo {

/// The permission to write to the user's folders, which a phone wants to be asked for. This base is the desktop's,
/// where it is always granted.
class StoragePermission
{
public:
    virtual ~StoragePermission() = default;

    static StoragePermission& getInstance() { return RunScope::instance<StoragePermission>(); }

    virtual bool isGranted() const { return true; }
    /// Opens the system's dialog. The answer is known when the app becomes active again.
    virtual void request(const QString& /*folder*/) {}
};

}  // namespace kelvo
