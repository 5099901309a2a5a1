/*
 * Builds POST requests with form, multipart or JSON bodies; `post` puts each together with its
 * content type.
 */
#include "platform/Forms.h"

#include <QByteArrayList>
#include <QUuid>

namespace kelvo {
namespace {

HttpRequest post(const QUrl& url, const QByteArray& contentType, const QByteArray& body)
{
    return {.url = url, .method = "POST", .headers = {{"Content-Type", contentType}}, .body = body};
}

}  // namespace

QByteArray encodeForm(const FormFields& fields)
{
    QByteArrayList encoded;
    // Escaping both sides keeps "&" and "=" inside a value from splitting it: the value "a&b"
    // becomes "a%26b".
    for (const auto& [name, value] : fields)
        encoded.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return encoded.join('&');
}

HttpRequest formPost(const QUrl& url, const FormFields& fields)
{
    return post(url, "application/x-www-form-urlencoded", encodeForm(fields));
}

HttpRequest multipartPost(const QUrl& url, const FormFields& fields, const FormFile& file)
{
    // A fresh random boundary per request makes a clash with the content practically impossible.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    // Leaves the header line open, so that the file's part can still add its `filename`.
    const auto partHead = [&boundary](const QString& name) -> QByteArray {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + '"';
    };

    QByteArray body;
    for (const auto& [name, value] : fields)
        body += partHead(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    body += partHead(file.field) + "; filename=\"" + file.fileName.toUtf8() + "\"\r\n";
    // The blank line ends the part's headers, and the "--" after the last boundary closes the
    // whole form.
    body += "Content-Type: application/octet-stream\r\n\r\n" + file.content + "\r\n--" + boundary + "--\r\n";
    return post(url, "multipart/form-data; boundary=" + boundary, body);
}

HttpRequest jsonPost(const QUrl& url, const QByteArray& json)
{
    return post(url, "application/json", json);
}

}  // namespace kelvo
