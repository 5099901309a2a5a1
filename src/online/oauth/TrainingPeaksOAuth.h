#pragma once

#include "online/oauth/CustomOAuth.h"

namespace kelvo {

/// The TrainingPeaks account, the only one that refreshes an expired token.
class TrainingPeaksOAuth : public CustomOAuth
{
    Q_OBJECT

public:
    /// Also brings the title and the label up to date with the language.
    static TrainingPeaksOAuth& getInstance();

    TrainingPeaksOAuth();

    /// The bearer header for the token that is stored now; none without a token.
    std::optional<RequestHeader> requestHeader() const override;

    const QString OAUTH_URL;
    const QString API_URL;

protected:
    void onWebViewLocationChange() override;
    void onWebViewComplete() override;
};

}  // namespace kelvo
