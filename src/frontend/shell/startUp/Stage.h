#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>

namespace kelvo {

/// The app's one window, in portrait, with the QML engine that fills it. It is among the oldest instances of the run,
/// so it outlives the pop-ups and web views that others put on it.
class Stage
{
public:
    Stage();
    static Stage& getInstance();

    /// The whole screen on phones and tablets; on desktops a window that fits the screen.
    static QSize initialSize();

    QQmlEngine& engine() { return _engine; }
    QQuickWindow& window() { return _window; }

    /// From now on nothing is rendered while the app is in the background.
    void suspendInBackground();

    /// Shows the window in front of the others, also when it was minimised.
    void comeForward();

private:
    QQmlEngine _engine;
    QQuickWindow _window;
};

}  // namespace kelvo
