#pragma once

#include "platform/HttpClient.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace kelvo {

/// Follows whether an address can be reached. It probes at the start, whenever the machine's network changes, and now
/// and then while the answer is no. Any HTTP answer counts: a server that complains has been reached.
class UrlMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds RETRY_INTERVAL = 30s;

    /// Without an address nothing is sent, and the answer is the system's network state.
    void start(std::optional<QUrl> url);
    void stop();

    bool available() const { return _available; }

signals:
    /// A probe has ended, with the same answer as before or another.
    void status();

private:
    void probe();
    void report(bool available);

    std::optional<QUrl> _url;
    bool _available = false;
    QMetaObject::Connection _networkChanges;
    Timer _nextProbe;
    HttpCall _call;
};

}  // namespace kelvo
