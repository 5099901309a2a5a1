/*
 * Sends one request and turns its outcome into one of two events, with the answer parsed as a JSON
 * object for the completion event.
 */
#include "online/swUpdate/ServiceURLSteam.h"

#include "core/debug/Debug.h"
#include "platform/Text.h"

#include <QJsonDocument>

namespace kelvo {
namespace {

ServiceEvent parse(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        Debug::debug(u"onResponse error: "_s + error.errorString());
    return document.isObject() ? ServiceEvent{document.object()} : ServiceEvent{};
}

}  // namespace

void ServiceURLSteam::load(const HttpRequest& request)
{
    // The events are copied because a listener may drop this stream.
    _call = HttpClient::getInstance().send(
        request, [complete = completeEvent, error = errorEvent](const HttpResponse& response) {
            // Only status 0 is a failure. Any other status, even an HTTP error, completes, with no
            // result if the body is no JSON object.
            if (response.status == 0)
                error({});
            else
                complete(parse(response.body));
        });
}

}  // namespace kelvo
