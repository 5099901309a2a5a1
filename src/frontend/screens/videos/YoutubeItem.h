#pragma once

#include "platform/HttpClient.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelvo {

/// One tile of the video list. It fetches its picture and its view count itself; the requests end with it.
class YoutubeItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video screen makes its tiles")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    /// The picture's height as a share of its width; 0 for a tile without one.
    Q_PROPERTY(double heightPerWidth MEMBER _heightPerWidth CONSTANT)
    Q_PROPERTY(QVariant picture READ picture NOTIFY changed)
    Q_PROPERTY(bool showStats READ showStats NOTIFY changed)
    Q_PROPERTY(QString viewsText READ viewsText NOTIFY changed)

public:
    /// `snippet` is the part of that name of one playlist item.
    YoutubeItem(const QJsonObject& snippet, const QString& apiKey, QObject* parent);

    /// A `QImage`, for a `PictureView`.
    QVariant picture() const { return _picture; }
    bool showStats() const { return _views && !_pictureBroken; }
    QString viewsText() const;

    /// Opens the watch page in the browser.
    Q_INVOKABLE void open() const;

signals:
    void changed();

private:
    void loadPicture(const QJsonObject& thumbnail);
    void onPicture(const HttpResponse& response);
    void onStatistics(const HttpResponse& response);

    QString _title;
    std::optional<QUrl> _videoURL;
    double _heightPerWidth = 0;
    QImage _picture;
    bool _pictureBroken = false;
    std::optional<qint64> _views;
    HttpCall _pictureCall;
    HttpCall _statisticsCall;
};

}  // namespace kelvo
