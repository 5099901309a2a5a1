#include "communication/DownloadCheck.h"

#include "platform/Text.h"
#include "platform/WebPage.h"

#include <QByteArray>
#include <QJsonArray>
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
/// a JSON text: an object, an array, or a lone string, number, true, false or null.
bool isJsonMessage(const HttpResponse& response)
{
    if (isDeclaredJson(response.contentType))
        return true;
    // Qt reads only objects and arrays at the top; a lone value is read as the one element of an array.
    QJsonParseError error;
    const QJsonDocument asArray = QJsonDocument::fromJson("[" + response.body + "]", &error);
    return error.error == QJsonParseError::NoError && asArray.array().size() == 1;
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

CopyCheck checkCopy(const HttpResponse& response, const QByteArray& firstCopy)
{
    if (const auto problem = downloadProblem(response))
        return {.outcome = CopyCheck::Outcome::Refused, .problem = *problem};
    if (response.lengthChecked)
        return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
    if (firstCopy.isEmpty())
        return {.outcome = CopyCheck::Outcome::FetchAgain, .problem = {}};
    if (response.body != firstCopy)
        return {.outcome = CopyCheck::Outcome::Refused, .problem = u"the answer is incomplete"_s};
    return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
}

}  // namespace kelvo
