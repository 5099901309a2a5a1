#pragma once

#include "platform/Text.h"
#include "sim/services/OAuthService.h"

namespace kelvo::sim {

/// Stands in for TrainingPeaks: the code grant, refreshing, and uploads of gzipped TCX files.
class TrainingPeaksService : public OAuthService
{
public:
    static inline const QString OAUTH_PATH = u"/trainingpeaks/oauth/"_s;
    static inline const QString API_PATH = u"/trainingpeaks/api/"_s;
    static inline const QString HOME_PATH = u"/trainingpeaks/home/"_s;

    struct Upload
    {
        qint64 id = 0;
        QString fileName;
        QByteArray tcx;  ///< unpacked
    };

    explicit TrainingPeaksService(WebServer& server);

    /// What the service has accepted, oldest first.
    QList<Upload> uploads;

private:
    QString encodeToken(const QString& token) const override;
    WebAnswer upload(const WebRequest& request);
};

}  // namespace kelvo::sim
