#include "communication/DownloadCheck.h"

#include "platform/Text.h"
#include "platform/WebPage.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kelvo {
namespace {

/// application/json, text/json and the structured types such as application/problem+json.
bool isDeclaredJson(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    const QByteArray subtype = type.mid(type.indexOf('/') + 1);
    return type.contains('/') && (subtype == "json" || subtype.endsWith("+json"));
}

/// Services answer a request they can't serve with a JSON message, often with a success status. No device file is
/// a JSON document.
bool isJsonMessage(const HttpResponse& response)
{
    QJsonParseError error;
    QJsonDocument::fromJson(response.body, &error);
    return error.error == QJsonParseError::NoError || isDeclaredJson(response.contentType);
}

}  // namespace

std::optional<QString> downloadProblem(const HttpResponse& response)
{
    if (!response.ok())
        return response.error;
    if (response.body.isEmpty())
        return u"the answer is empty"_s;
    if (isWebPage(response.body) || response.body.trimmed().startsWith("<?xml"))
        return u"the answer is a web page"_s;
    if (isJsonMessage(response))
        return u"the answer is a message, not a file"_s;
    return std::nullopt;
}

}  // namespace kelvo
