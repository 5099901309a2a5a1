/*
 * Reduces the JSON and XML answers of the sharing services to an id and two flags. Unreadable
 * input leaves the id empty.
 */
#include "online/sharing/UploadAnswer.h"

#include "platform/WebPage.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <pugixml.hpp>

namespace kelvo {

UploadAnswer UploadAnswer::fromJson(const QByteArray& body)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue id = answer[u"id"];
    const QJsonValue error = answer[u"error"];
    // The id may be a number or a text: 42 and "42" both give "42". The number 0 gives an empty
    // id.
    return {.id = id.toInteger() != 0 ? QString::number(id.toInteger()) : id.toString(),
            .hasError = !error.isUndefined() && !error.isNull(),
            .isDuplicate = error.toString().contains(u"duplicate")};
}

UploadAnswer UploadAnswer::fromWorkoutXml(const QByteArray& body)
{
    UploadAnswer answer{.hasError = isWebPage(body)};
    pugi::xml_document document;
    if (document.load_buffer(body.constData(), static_cast<std::size_t>(body.size()))) {
        // Matching by local name makes the query independent of XML namespaces.
        for (const pugi::xpath_node& id : document.select_nodes("/*/*[local-name()='Workout']/*[local-name()='Id']"))
            answer.id += QString::fromUtf8(id.node().text().get());
    }
    return answer;
}

}  // namespace kelvo
