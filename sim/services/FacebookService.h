#pragma once

#include "platform/Text.h"
#include "sim/services/OAuthService.h"

namespace kelvo::sim {

/// Stands in for Facebook: the implicit grant, course objects and the bike actions that post them.
class FacebookService : public OAuthService
{
public:
    static inline const QString WEB_PATH = u"/facebook/www/"_s;
    static inline const QString MOBILE_PATH = u"/facebook/m/"_s;
    static inline const QString GRAPH_PATH = u"/facebook/graph/"_s;
    static inline const QString BRAND_PAGE_PATH = u"/brand"_s;

    struct Post
    {
        QString id;
        QString message;
        QString startTime;
        QJsonObject course;
    };

    explicit FacebookService(WebServer& server);

    /// What the service has accepted, oldest first.
    QList<Post> posts;

private:
    WebAnswer logout(const WebRequest& request);
    WebAnswer createCourse(const WebRequest& request);
    WebAnswer createAction(const WebRequest& request);

    QMap<QString, QJsonObject> _courses;  ///< by id
    qint64 _lastId = 10'150'000'000'000'000;
};

}  // namespace kelvo::sim
