#pragma once

#include <QByteArray>
#include <QString>

namespace kelvo {

/// What a sharing service says about a request that it has answered with a success status.
struct UploadAnswer
{
    /// For Strava and Facebook. What is no JSON object counts as an answer without an id.
    static UploadAnswer fromJson(const QByteArray& body);
    /// For TrainingPeaks, which need not name an id. A web page is an error: it comes from something in between.
    static UploadAnswer fromWorkoutXml(const QByteArray& body);

    bool isAccepted() const { return !id.isEmpty() && !hasError; }

    /// Empty when there is none.
    QString id;
    bool hasError = false;
    bool isDuplicate = false;
};

}  // namespace kelvo
