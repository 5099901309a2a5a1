#pragma once

#include "online/oauth/CustomOAuth.h"
#include "online/sharing/SharingEvent.h"
#include "platform/HttpClient.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kelvo {

class Activity;
class Unit;

/// One upload of one log to one service. It keeps the log and its unit alive, so it outlasts an unplugging.
class ActivitySharing : public QObject
{
    Q_OBJECT

public:
    /// `extension` is that of the file to send, and empty for Facebook. Throws `std::invalid_argument` for an account
    /// of an unknown service.
    ActivitySharing(std::shared_ptr<Activity> log, QString extension, CustomOAuth& account);

    /// Ends with exactly one `sharingCompleteEvent` or `sharingErrorEvent`; the latter may come before this returns.
    void upload();

    /// None when the file can't be read or packed.
    std::optional<HttpRequest> createStravaUploadRequest(const QString& file) const;
    std::optional<HttpRequest> createTrainingPeaksUploadRequest(const QString& file) const;

    /// The first of Facebook's two requests, which creates the course.
    HttpRequest createFacebookRequest() const;

    /// The user's own text, or else one made from the log in the current language.
    QString generatePostMessage() const;

    static QString getJSONString(const QJsonObject& object);

    const std::shared_ptr<Activity> activity;
    CustomOAuth* const oauthInstance;
    const QString fileExtension;
    const QString sharingGUID;

    /// The path of the temporary file, once there is one.
    QString fileObj;
    /// The text of a Facebook post; empty for the generated one.
    QString customShareMessage;
    /// The HTTP status that marked the upload as failed, or 0.
    int errorStatus = 0;
    /// The builder of the first request, chosen by the account.
    std::function<std::optional<HttpRequest>()> createURLRequestFunc;

signals:
    /// The last request has been answered with a success status. The answer may still tell of a failure.
    void sharingCompleteEvent(const kelvo::SharingEvent& event);
    void sharingErrorEvent(const kelvo::SharingEvent& event);
    /// Comes before the outcome of a file upload that the service has answered.
    void sharingHTTPResponseStatusEvent(const kelvo::SharingEvent& event);
    void sharingProgressEvent(const kelvo::SharingEvent& event);

private:
    using AnswerHandler = void (ActivitySharing::*)(const HttpResponse&);

    bool writeFile();
    HttpRequest createFacebookActionRequest(const QString& courseId) const;

    void send(HttpRequest request, AnswerHandler handler);
    void onFileAnswer(const HttpResponse& response);
    void onCourseAnswer(const HttpResponse& response);
    void finish(const HttpResponse& response);
    void fail(const HttpResponse& response = {});

    std::shared_ptr<Unit> _unit;
    /// The account may hold another token, or none, by the time the answer comes.
    std::optional<QString> _sentToken;
    HttpCall _call;
};

}  // namespace kelvo
