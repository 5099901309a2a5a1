#pragma once

#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "support/RunFixture.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"

namespace kelvo {

/// A traced run with the stand-in services and a login viewer. At its end it checks that no token, code or secret has
/// reached a trace or an error text, and no token or code a file.
class OnlineRun : public TestRun
{
public:
    OnlineRun();
    ~OnlineRun();
    Q_DISABLE_COPY_MOVE(OnlineRun)

    void logIn(CustomOAuth& account) { kelvo::logIn(*this, viewer, account); }

    /// Lets everything happen that takes no time.
    void settle() { runFor(0s); }

    TestServices services{*this};
    FakeLoginViewer viewer{services};
};

}  // namespace kelvo
