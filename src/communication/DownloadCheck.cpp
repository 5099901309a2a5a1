#include "communication/DownloadCheck.h"

#include "platform/Text.h"
#include "platform/WebPage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <pugixml.hpp>

#include <algorithm>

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
    if (subtype == "json" || subtype == "x-json" || subtype.endsWith("+json"))
        return MESSAGE;
    if (type == "text/html" || type == "text/x-html" || subtype == "xml" || subtype.endsWith("+xml"))
        return WEB_PAGE;
    return std::nullopt;
}

/// What a message would be: the body without the byte-order marks and blanks before it, and without the blanks and
/// the zero bytes that pad a buffer after it.
QByteArrayView messageOf(const QByteArray& body)
{
    QByteArrayView text = webPage::withoutBomAndBlanks(body);
    while (!text.isEmpty() && (text.back() == '\0' || webPage::isBlank(text.back())))
        text.chop(1);
    return text;
}

/// Services answer a request they can't serve with a JSON message, often with a success status. No device file is
/// a JSON text: an object, an array, or a lone string, number, true, false or null.
bool isJsonText(QByteArrayView message)
{
    // JSON's own characters are all ASCII. A message in another encoding than UTF-8, such as Latin-1, is still one.
    QByteArray text = "[" + message.toByteArray() + "]";
    std::ranges::replace_if(
        text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
    // Qt reads only objects and arrays at the top; a lone value is read as the one element of an array.
    QJsonParseError error;
    const QJsonDocument asArray = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError && asArray.array().size() == 1;
}

/// Servers also answer with XML: a document that opens with its declaration, or one without it that parses whole as
/// a well-formed document with an element.
bool isXmlDocument(QByteArrayView message)
{
    if (message.startsWith("<?xml"))
        return true;
    // The parser would stop at a zero byte, which no XML document holds.
    if (!message.startsWith('<') || message.contains('\0'))
        return false;
    pugi::xml_document document;
    // Read as a fragment, the parser keeps text beside the element, where a document has none.
    if (!document.load_buffer(message.data(), static_cast<std::size_t>(message.size()),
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
    const QByteArrayView message = messageOf(response.body);
    if (message.isEmpty())
        return u"the answer is empty"_s;
    if (isWebPage(message) || isXmlDocument(message))
        return WEB_PAGE;
    if (isJsonText(message))
        return MESSAGE;
    return declaredMessage(response.contentType);
}

CopyCheck checkCopy(const HttpResponse& response, const QByteArray& firstCopy, CopyRule rule, qsizetype usedLength)
{
    if (const auto problem = downloadProblem(response))
        return {.outcome = CopyCheck::Outcome::Refused, .problem = *problem};
    if (response.lengthChecked)
        return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
    if (firstCopy.isEmpty())
        return {.outcome = CopyCheck::Outcome::FetchAgain, .problem = {}};
    const auto used = [usedLength](const QByteArray& copy) {
        return QByteArrayView(copy).first(std::min(copy.size(), usedLength));
    };
    const bool agree = rule == CopyRule::SameBytes ? used(response.body) == used(firstCopy)
                                                   : used(response.body).size() == used(firstCopy).size();
    if (!agree)
        return {.outcome = CopyCheck::Outcome::Refused, .problem = u"the answer is incomplete"_s};
    return {.outcome = CopyCheck::Outcome::Whole, .problem = {}};
}

}  // namespace kelvo
