#pragma once

#include "platform/Text.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// A group of items that follows one touch like a button, without a look of its own. The touches that it takes don't
/// reach its parents, but a scrolling parent can still take over a drag.
class TouchLayoutGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState NOTIFY stateChange)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool touchable READ touchable WRITE setTouchable NOTIFY touchableChanged)

public:
    static inline const QString STATE_UP = u"up"_s;
    static inline const QString STATE_DOWN = u"down"_s;
    static inline const QString STATE_HOVER = u"hover"_s;
    static inline const QString STATE_DISABLED = u"disabled"_s;
    static inline const QStringList STATE_NAMES{STATE_UP, STATE_DOWN, STATE_HOVER, STATE_DISABLED};

    explicit TouchLayoutGroup(QQuickItem* parent = nullptr);

    const QString& currentState() const { return _currentState; }

    /// False lets the pointer through to what lies behind, as inside a button.
    bool touchable() const { return acceptedMouseButtons() != Qt::NoButton; }
    void setTouchable(bool touchable);

signals:
    void stateChange();
    /// The followed touch has ended over the group, however far it moved. For taps only, use a `TapDetector`.
    void triggered();
    void touchableChanged();

protected:
    /// Throws `std::invalid_argument` for anything but one of `STATE_NAMES`.
    void changeState(const QString& name);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void forgetTouch();
    void showHover(bool hovered);

    QString _currentState = STATE_UP;
    bool _followsTouch = false;
};

}  // namespace kelvo
