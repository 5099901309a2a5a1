#pragma once

#include <QList>

#include <memory>

namespace kelvo {

class Activity;

using ActivityList = QList<std::shared_ptr<Activity>>;

/// The unit stores training logs. A log is one object in all lists; a download fills in its entries.
struct ILogList
{
    ActivityList loadedLogs;    ///< The headers of the logs on the unit, in the order read.
    ActivityList logsToDecode;  ///< The logs chosen for a download; the unit handler takes them off the front.
    ActivityList decodedLogs;   ///< The logs of the download that arrived sound, in download order.
    ActivityList failedLogs;    ///< The logs of the download that turned out to be damaged.
    /// How many headers were too damaged to read. Their logs are on the unit but in none of these lists.
    int unreadableHeaders = 0;

    /// Once every log on the unit is deleted, damaged ones too.
    void forgetLogs()
    {
        loadedLogs.clear();
        unreadableHeaders = 0;
    }
};

/// The unit accepts satellite-assistance data.
struct IAgpsSupported
{
};

}  // namespace kelvo
