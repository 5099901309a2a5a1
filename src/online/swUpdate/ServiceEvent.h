#pragma once

#include "online/swUpdate/Softwareupdate.h"

#include <QJsonObject>

#include <optional>

namespace kelvo {

/// The answer of the software-update service.
struct ServiceEvent
{
    /// The update that the answer offers. A member "result" that is no object offers none.
    std::optional<Softwareupdate> offeredUpdate() const
    {
        const QJsonValue record = result ? result->value(u"result") : QJsonValue();
        return record.isObject() ? std::optional(Softwareupdate::fromObject(record.toObject())) : std::nullopt;
    }

    /// The whole answer; none when the request failed or the answer is no JSON object.
    std::optional<QJsonObject> result;
};

}  // namespace kelvo
