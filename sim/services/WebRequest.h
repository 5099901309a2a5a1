#pragma once

#include "sim/services/Endpoint.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>

namespace kelvo::sim {

/// One part of a multipart form.
struct FormPart
{
    QString fileName;
    QByteArray content;
};

/// A request as a stand-in service received it, with readers for the kinds of body that the app sends.
struct WebRequest
{
    Endpoint endpoint = Endpoint::Unknown;
    bool isPost = false;
    QUrl url;
    QMap<QByteArray, QByteArray> headers;  ///< by lower-case name
    QByteArray body;

    QMap<QString, QString> query() const;
    QString cookie(const QString& name) const;

    /// Each of these is empty unless the request declares the matching content type.
    QMap<QString, QString> form() const;
    QMap<QString, FormPart> multipart() const;
    QJsonObject json() const;
};

}  // namespace kelvo::sim
