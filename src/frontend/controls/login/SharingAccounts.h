#pragma once

#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The three accounts, for a layout to hand to its login rows: `currentOAuth: SharingAccounts.strava`.
class SharingAccounts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* trainingPeaks READ trainingPeaks CONSTANT)
    Q_PROPERTY(QObject* strava READ strava CONSTANT)
    Q_PROPERTY(QObject* facebook READ facebook CONSTANT)

public:
    static QObject* trainingPeaks() { return &TrainingPeaksOAuth::getInstance(); }
    static QObject* strava() { return &StravaOAuth::getInstance(); }
    static QObject* facebook() { return &FacebookOAuth::getInstance(); }
};

}  // namespace kelvo
