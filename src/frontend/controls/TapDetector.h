#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Puts the mouse and touch events of an item through the tap test, without taking them from it. The item must accept
/// presses, as buttons and a `TouchLayoutGroup` do. While it has the keyboard focus, the space bar taps it too.
class TapDetector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    using QObject::QObject;

    QQuickItem* target() const { return _target; }
    void setTarget(QQuickItem* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void targetChanged();
    void tapped();

private:
    QPointer<QQuickItem> _target;
    bool _spaceDown = false;
};

}  // namespace kelvo
