/*
 * Decodes the parts of a received request on demand; nothing is cached, so each call parses again.
 * Queries, cookies and URL-encoded forms share `decodeFields`, while multipart bodies are cut at
 * their boundary. Input that can't be read gives empty results instead of an error.
 */
#include "sim/services/WebRequest.h"

#include "platform/Text.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace kelvo::sim {

namespace {

/// Reads fields as a web server does: an unescaped "+" is a blank.
QMap<QString, QString> decodeFields(QByteArray encoded, char separator = '&')
{
    QMap<QString, QString> fields;
    // Blanks are put in before the percent decoding, so an escaped plus survives: "1+2%2B3"
    // becomes "1 2+3".
    for (const QByteArray& field : encoded.replace('+', ' ').split(separator)) {
        // Skips fields without a name or an equals sign. Only the first sign splits, so "k=a=b"
        // gives "a=b". A repeated name keeps its last value.
        if (const qsizetype equals = field.indexOf('='); equals > 0) {
            // Trimming the name removes the blank that follows each ";" in a cookie header.
            fields.insert(QUrl::fromPercentEncoding(field.first(equals).trimmed()),
                          QUrl::fromPercentEncoding(field.sliced(equals + 1)));
        }
    }
    return fields;
}

// The pattern wants the name right after a semicolon and blanks, so "name" isn't found inside
// "filename". A missing attribute gives an empty text.
QString attribute(const QByteArray& header, const QString& name)
{
    return QRegularExpression(uR"(; *%1="?([^";\r]*))"_s.arg(name)).match(QString::fromUtf8(header)).captured(1);
}

// Compares only the beginning, as parameters such as a charset or boundary may follow.
bool declares(const WebRequest& request, QByteArrayView contentType)
{
    return request.headers.value("content-type").startsWith(contentType);
}

}  // namespace

QMap<QString, QString> WebRequest::query() const
{
    // The query must stay encoded until it is split, or an escaped "&" inside a value would count
    // as a separator.
    return decodeFields(url.query(QUrl::FullyEncoded).toLatin1());
}

QString WebRequest::cookie(const QString& name) const
{
    return decodeFields(headers.value("cookie"), ';').value(name);
}

QMap<QString, QString> WebRequest::form() const
{
    return declares(*this, "application/x-www-form-urlencoded") ? decodeFields(body) : QMap<QString, QString>();
}

QMap<QString, FormPart> WebRequest::multipart() const
{
    if (!declares(*this, "multipart/form-data")) {
        return {};
    }
    const QByteArray delimiter = "\r\n--" + attribute(headers.value("content-type"), u"boundary"_s).toLatin1();
    const QByteArray headEnd = "\r\n\r\n";
    // The line break before a boundary belongs to the delimiter and not to the content. The first
    // boundary has none before it in the body, so one is added.
    const QByteArray text = "\r\n" + body;

    QMap<QString, FormPart> parts;
    qsizetype start = text.indexOf(delimiter);
    while (start >= 0) {
        const qsizetype end = text.indexOf(delimiter, start + delimiter.size());
        const qsizetype headLength = text.indexOf(headEnd, start) - start;
        // The closing delimiter has no successor, so `end` is -1 there and the loop ends.
        if (end < 0 || headLength < 0) {
            break;
        }
        const QByteArray part = text.sliced(start, end - start);
        const QByteArray head = part.left(headLength);
        parts.insert(attribute(head, u"name"_s),
                     {.fileName = attribute(head, u"filename"_s), .content = part.mid(headLength + headEnd.size())});
        start = end;
    }
    return parts;
}

QJsonObject WebRequest::json() const
{
    return declares(*this, "application/json") ? QJsonDocument::fromJson(body).object() : QJsonObject();
}

}  // namespace kelvo::sim
