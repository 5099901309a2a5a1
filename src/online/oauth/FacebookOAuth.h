#pragma once

#include "online/oauth/CustomOAuth.h"

namespace kelvo {

/// The Facebook account. It logs in by the implicit grant, so an expired token means a new web login.
class FacebookOAuth : public CustomOAuth
{
    Q_OBJECT

public:
    /// Also brings the title and the label up to date with the language.
    static FacebookOAuth& getInstance();

    FacebookOAuth();

    void logout() override;
    int getCompleteHTTPStatus() const override { return 201; }

    /// The site to which every post links.
    const QString SHARING_LINK;

protected:
    bool isLogoutComplete(const QString& location) const override;
    void refresh_token() override;
    void onWebViewLocationChange() override;
    void onWebViewComplete() override;

private:
    QString HELP_URL;
};

}  // namespace kelvo
