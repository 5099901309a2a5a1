#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The title band of a screen, with a progress bar that rises in steps and falls at once.
class ScreenHeader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every screen has its header")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString textHorizontalAlign READ textHorizontalAlign NOTIFY changed)
    Q_PROPERTY(QString textright READ textright NOTIFY changed)
    Q_PROPERTY(bool errorMode READ errorMode NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit ScreenHeader(QObject* parent = nullptr);

    const QString& text() const { return _text; }
    void setText(const QString& text);

    /// "left", "center" or "right".
    const QString& textHorizontalAlign() const { return _textHorizontalAlign; }
    void setTextHorizontalAlign(const QString& alignment);

    const QString& textright() const { return _textright; }
    void setTextright(const QString& text);

    bool errorMode() const { return _errorMode; }
    /// Turns the bar's track red, for good.
    void setErrorMode();

    /// Where the bar stands now, in percent.
    double progress() const { return _progress; }
    void setProgress(double percent);
    /// Creeps towards the end, for an operation that has no progress figures yet.
    void animate();

signals:
    void changed();
    void progressChanged();

private:
    void stepTowards(double target, int divisor);

    QString _text;
    QString _textHorizontalAlign;
    QString _textright;
    bool _errorMode = false;
    double _progress = 0;
    Timer _nextStep;
};

}  // namespace kelvo
