#pragma once

#include "core/cache/ConfigCache.h"
#include "model/device/activity/Activity.h"

#include <QString>

namespace kelvo {

/// Whether the log was saved or shared, in this run or an earlier one. The prefix is `ALREADY_SAVED` or
/// `ALREADY_SHARED` of `Activity`.
inline bool hasMark(const QString& prefix, const Activity& log)
{
    return ConfigCache::getInstance().getValue(prefix + log.GUID, false);
}

/// Nothing ever takes a mark away.
inline void setMark(const QString& prefix, const Activity& log)
{
    ConfigCache::getInstance().setValue(prefix + log.GUID, true);
}

}  // namespace kelvo
