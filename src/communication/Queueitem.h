#pragma once

#include <QString>

namespace kelvo {

class DeviceHandler;

/// A command that waits for its turn.
struct Queueitem
{
    QString type;                            ///< the command name
    QString commandMode;                     ///< `COMMAND_MODE_LOAD` or `COMMAND_MODE_SEND`
    DeviceHandler* deviceHandler = nullptr;  ///< the handler that will run it

    bool operator==(const Queueitem&) const = default;
};

}  // namespace kelvo
