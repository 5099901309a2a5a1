#include "communication/DownloadCheck.h"

#include "platform/Text.h"
#include "platform/WebPage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <pugixml.hpp>

namespace kelvo {
namespace {

const QString WEB_PAGE = u"the answer is a web page"_s;
const QString MESSAGE = u"the answer is a message, not a file"_s;

/// Why a body is a message by the type that the server declares: JSON (application/json, text/json and the structured
/// types such as application/problem+json) or markup (text/html, text/xml, application/xml and the structured types
/// such as application/xhtml+xml). No device file is served as one; nothing for any other type.
std::optional<QString> declaredMessage(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    const qsizetype slash = type.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    const QByteArray subtype = type.sliced(slash + 1);
    if (subtype == "json" || subtype.endsWith("+json"))
        return MESSAGE;
    if (type == "text/html" || subtype == "xml" || subtype.endsWith("+xml"))
        return WEB_PAGE;
    return std::nullopt;
}

/// Services answer a request they can't serve with a JSON message, often with a success status. No device file is
/// a JSON text: an object, an array, or a lone string, number, true, false or null, also behind a byte-order mark.
bool isJsonText(const QByteArray& body)
{
    const QByteArrayView text =
        body.startsWith(webPage::UTF8_BOM) ? QByteArrayView(body).sliced(webPage::UTF8_BOM.size()) : body;
    // Qt reads only objects and arrays at the top; a lone value is read as the one element of an array.
    QJsonParseError error;
    const QJsonDocument asArray = QJsonDocument::fromJson("[" + text.toByteArray() + "]", &error);
    return error.error == QJsonParseError::NoError && asArray.array().size() == 1;
}

/// Servers also answer with XML: a document that opens with its declaration, or one without it that parses whole as
/// a well-formed document with an element.
bool isXmlDocument(const QByteArray& body)
{
    const QByteArrayView start = webPage::withoutBomAndBlanks(body);
    if (start.startsWith("<?xml"))
        return true;
    // The parser would stop at a zero byte, which no XML document holds.
    if (!start.startsWith('<') || body.contains('\0'))
        return false;
    pugi::xml_document document;
    // Read as a fragment, the parser keeps text beside the element, where a document has none.
    if (!document.load_buffer(body.constData(), static_cast<std::size_t>(body.size()),
                              pugi::parse_default | pugi::parse_fragment))
        return false;
    int elements = 0;
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return false;
        elements += node.type() == pugi::node_element ? 1 : 0;
    }
    return elements == 1;
}

}  // namespace

std::optional<QString> downloadProblem(const HttpResponse& response)
{
    if (!response.ok())
        return response.error;
    if (response.body.isEmpty())
        return u"the answer is empty"_s;
    if (isWebPage(response.body) || isXmlDocument(response.body))
        return WEB_PAGE;
    if (isJsonText(response.body))
        return MESSAGE;
    return declaredMessage(response.contentType);
}

CopyCheck checkCopy(const HttpResponse& response, const QByteArray& firstCopy, CopyRule rule)
{
    if (const auto problem = downloadProblem(response))
        return {.outcome = CopyCheck::Outcome::Refused, .problem = *problem};
    if (response.lengthChecked)
        return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
    if (firstCopy.isEmpty())
        return {.outcome = CopyCheck::Outcome::FetchAgain, .problem = {}};
    const bool agree =
        rule == CopyRule::SameBytes ? response.body == firstCopy : response.body.size() == firstCopy.size();
    if (!agree)
        return {.outcome = CopyCheck::Outcome::Refused, .problem = u"the answer is incomplete"_s};
    return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
}

}  // namespace kelvo
