#pragma once

#include "platform/Bytes.h"
#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstddef>

namespace kelvo {

/// Fetches satellite-assistance data from the first host of the offline-data service, or else from the second.
class AgpsDownload : public QObject
{
    Q_OBJECT

public:
    /// Every download begins with the first host.
    void start();
    void cancel();

signals:
    /// The data, cut or padded to the length that the GPS computer takes.
    void loaded(const kelvo::Bytes& data);
    void attemptFailed();
    /// Both hosts have failed. The reason never holds the access token.
    void failed(const QString& reason);

private:
    void loadAgpsFile();
    /// `firstCopy` is the first of two downloads that have to agree in length, when the host doesn't state it.
    void request(const QUrl& address, const QByteArray& firstCopy = {});
    void onAnswer(const QUrl& address, const QByteArray& firstCopy, const HttpResponse& response);
    void dispatchURLStreamError(const QString& reason);

    std::size_t _loadAgpsFileRetryCount = 0;
    HttpCall _call;
};

}  // namespace kelvo
