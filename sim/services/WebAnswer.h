#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace kelvo::sim {

/// What a stand-in service sends back.
struct WebAnswer
{
    int status = 200;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    static WebAnswer data(const QByteArray& body, const QByteArray& contentType = "application/octet-stream",
                          int status = 200);
    static WebAnswer json(const QJsonObject& object, int status = 200);
    static WebAnswer redirect(const QString& location, int status = 302);

    /// A small web page: one card with a headline above `contentHtml`.
    static WebAnswer page(const QString& headline, const QString& contentHtml, int status = 200);
};

}  // namespace kelvo::sim
