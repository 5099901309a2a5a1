#pragma once

#include "frontend/screens/trainingData/TrainingData.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvo {

/// The rules of one row of the log list: its texts in the unit's display set, its marks, and the tick and the name that
/// it writes to its log. The first time that a log comes into sight, it is ticked unless it was saved before.
class TrainingDataItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvo::TrainingData* owner READ owner WRITE setOwner NOTIFY logChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY logChanged)
    /// The list also makes rows that lie beyond its edges. Their logs don't count as shown.
    Q_PROPERTY(bool inSight READ inSight WRITE setInSight NOTIFY filled)

    Q_PROPERTY(bool selected READ selected NOTIFY filled)
    Q_PROPERTY(bool saved MEMBER _saved NOTIFY filled)
    Q_PROPERTY(bool shared MEMBER _shared NOTIFY filled)
    Q_PROPERTY(QString date MEMBER _date NOTIFY filled)
    Q_PROPERTY(QString distance MEMBER _distance NOTIFY filled)
    Q_PROPERTY(QString distanceUnit MEMBER _distanceUnit NOTIFY filled)
    Q_PROPERTY(QString time MEMBER _time NOTIFY filled)
    Q_PROPERTY(QString timeUnit MEMBER _timeUnit NOTIFY filled)
    /// Not announced with the rest, so that a refill doesn't wipe out what is being typed.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY logChanged)

public:
    explicit TrainingDataItemRenderer(QObject* parent = nullptr);

    /// The GUIDs of the logs that a row has shown. It outlives the screens and is emptied when the unit changes.
    /// Emptying it makes every row choose its tick afresh.
    static QSet<QString>& renderedDic();
    static bool alreadyRendered(const Activity& log);

    /// The log's start as its row shows it, by which the user knows the log.
    static QString dateText(const Activity& log);

    TrainingData* owner() const { return _owner; }
    void setOwner(TrainingData* owner);
    int index() const { return _index; }
    void setIndex(int index);
    bool inSight() const { return _inSight; }
    void setInSight(bool inSight);

    bool selected() const;
    Q_INVOKABLE void toggle();
    QString name() const;
    void setName(const QString& name);

signals:
    void logChanged();
    void filled();

private:
    void takeLog();
    void onLogUpdated(int index);
    void commitData();

    QPointer<TrainingData> _owner;
    int _index = -1;
    bool _inSight = false;
    std::shared_ptr<Activity> _log;

    bool _saved = false;
    bool _shared = false;
    QString _date;
    QString _distance;
    QString _distanceUnit;
    QString _time;
    QString _timeUnit;
};

}  // namespace kelvo
