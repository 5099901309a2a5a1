#pragma once

#include "frontend/screens/trainingData/LogTransferScreen.h"
#include "frontend/screens/trainingData/ShareCommentPopUp.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Uploads the chosen logs to the ticked services. It fills the sharing queue, has the user write the Facebook posts,
/// and shows the progress of the `SharingRun`.
class TrainingDataShare : public kelvo::LogTransferScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(kelvo::ShareCommentPopUp* commentPopUp READ commentPopUp CONSTANT)

public:
    TrainingDataShare();

    ShareCommentPopUp* commentPopUp() { return &_commentPopUp; }

    /// The tick of a service row has changed.
    Q_INVOKABLE void selectServices(bool trainingPeaks, bool strava, bool facebook);
    Q_INVOKABLE void shareLogs();

private:
    struct Services
    {
        bool trainingPeaks = false;
        bool strava = false;
        bool facebook = false;

        int count() const { return int{trainingPeaks} + int{strava} + int{facebook}; }
    };

    bool isChoiceSufficient() const override { return !_hasTickChanged || _services.count() > 0; }
    void onConnectedUnitChanged() override;
    void onLoadFromDeviceComplete() override;
    void removedFromStage() override;

    void prepareSharing();
    void onPrepareSharingComplete();
    void onLogShared(const Activity& log);
    void onRunFinished(bool succeeded);
    void returnWithFreshTicks();

    Services _services;
    bool _hasTickChanged = false;
    QStringList _damagedLogs;
    QMetaObject::Connection _earlierRunEnd;
    ShareCommentPopUp _commentPopUp{this};
};

}  // namespace kelvo
