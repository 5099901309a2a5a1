#pragma once

#include "sim/services/StandInServices.h"
#include "support/RunFixture.h"

#include <QNetworkReply>
#include <QPointer>

namespace kelvo {

/// The stand-in web services as a member of a fixture: `TestServices services{*this};`
///
/// The run's settings point at them, and its virtual time goes on while one of them stalls.
class TestServices : public sim::StandInServices
{
public:
    explicit TestServices(TestRun& run);
    ~TestServices() override;
    Q_DISABLE_COPY_MOVE(TestServices)

    /// Starts the reachability monitor and waits until it has found the web root.
    void goOnline();

private:
    void stalled(const QUrl& url) override;

    TestRun& _run;
    /// Kept on the client's side, because the server learns only later that a client has given up.
    QList<QPointer<const QNetworkReply>> _stalledReplies;
};

}  // namespace kelvo
