#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace kelvo {

using FormFields = QList<std::pair<QString, QString>>;

/// The file in a multipart form. Its two names are the app's own and need no escaping.
struct FormFile
{
    QString field;
    QString fileName;
    QByteArray content;
};

/// The fields as a query or a form body. Unlike `QUrlQuery` it escapes "+", which a server would read as a blank.
QByteArray encodeForm(const FormFields& fields);

HttpRequest formPost(const QUrl& url, const FormFields& fields);
HttpRequest multipartPost(const QUrl& url, const FormFields& fields, const FormFile& file);
HttpRequest jsonPost(const QUrl& url, const QByteArray& json);

}  // namespace kelvo
