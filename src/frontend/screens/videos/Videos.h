#pragma once

#include "frontend/screens/videos/YoutubeItem.h"
#include "frontend/shell/base/CustomScreen.h"
#include "platform/HttpClient.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Lists the videos of the language's playlist. Every visit loads it anew.
class Videos : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(QVariantList tiles MEMBER _tiles NOTIFY changed)
    /// Whether the video service's settings are there.
    Q_PROPERTY(bool isSetUp MEMBER _isSetUp NOTIFY changed)

public:
    Videos();

    static QString API_KEY();

signals:
    void changed();

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void loadPlaylist();
    void onPlaylist(const HttpResponse& response);
    YoutubeItem* generateYoutubeItem(const QJsonObject& snippet);

    QVariantList _tiles;
    bool _isSetUp = true;
    HttpCall _playlistCall;
};

}  // namespace kelvo
