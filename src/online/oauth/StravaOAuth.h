#pragma once

#include "online/oauth/CustomOAuth.h"

namespace kelvo {

/// The Strava account. It trusts no stored token: every check runs the web login, which a rider who is still logged in
/// there passes without a page.
class StravaOAuth : public CustomOAuth
{
    Q_OBJECT

public:
    /// The status with which Strava refuses a ride that it already has.
    static constexpr int DUPLICATE_STATUS = 400;

    /// Also brings the title and the label up to date with the language.
    static StravaOAuth& getInstance();

    StravaOAuth();

    int getCompleteHTTPStatus() const override { return 201; }
    QString getErrorMessage(int httpStatus) const override;

protected:
    bool checkAccessToken() override { return false; }
    void onWebViewLocationChange() override;
    void onWebViewComplete() override;
};

}  // namespace kelvo
