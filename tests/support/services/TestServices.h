#pragma once

#include "sim/services/StandInServices.h"
#include "support/RunFixture.h"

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
    TestRun& _run;
};

}  // namespace kelvo
