#pragma once

#include "support/RunFixture.h"
#include "support/ui/QmlWarnings.h"
#include "support/ui/VirtualAnimationDriver.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <chrono>

namespace kelvo {

/// Plays the user in front of a Qt Quick window: looks for items, and sends real pointer and key events. Animations
/// follow the run's clock, and a QML warning fails the test. Make it before the QML engine, and let it outlive that.
class QuickDriver
{
public:
    explicit QuickDriver(TestRun& run);

    /// Shows and activates the window, which all other operations then work on.
    void attach(QQuickWindow* window);
    [[nodiscard]] QQuickWindow* window() const { return _window; }

    /// Turns the run's platform into an Android phone. Call it before anything has asked for the theme or a size.
    static void usePhone(double dpi = 264);

    /// The item of that object name, or null. Of several the first visible one wins, else the first. Pop-ups and
    /// delegates are searched too.
    [[nodiscard]] QQuickItem* find(const QString& objectName, QQuickItem* within = nullptr) const;
    /// The visible items of that object name, from the top of the window downwards.
    [[nodiscard]] QList<QQuickItem*> findAll(const QString& objectName, QQuickItem* within = nullptr) const;
    /// The topmost visible item that draws exactly this text, or null.
    [[nodiscard]] QQuickItem* findText(const QString& text, QQuickItem* within = nullptr) const;
    /// The texts of all visible items, in the order in which they are drawn.
    [[nodiscard]] QStringList visibleTexts(QQuickItem* within = nullptr) const;
    /// The visible texts that are cut short for want of room.
    [[nodiscard]] QStringList truncatedTexts(QQuickItem* within = nullptr) const;

    /// In the coordinates of the window, like all points here.
    [[nodiscard]] static QPointF centreOf(const QQuickItem* item);
    [[nodiscard]] static QRectF boundsOf(const QQuickItem* item);

    /// Fails the test when the item is missing or its centre lies outside the window.
    void click(const QQuickItem* item);
    void click(const QPointF& point);
    void press(const QPointF& point);
    void moveTo(const QPointF& point);
    void release(const QPointF& point);
    /// Presses, moves evenly and releases. The events' timestamps span `duration`, which decides whether it is a throw;
    /// the clock does not move.
    void drag(const QPointF& from, const QPointF& to, std::chrono::milliseconds duration = 2s);
    /// Positive notches scroll down.
    void wheel(const QQuickItem* item, int notches);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);

    /// Lets virtual time pass, with its animations and web requests, and settles.
    void advance(std::chrono::milliseconds duration);
    /// Delivers what is pending and lays the window out, without letting time pass.
    void settle();
    /// The window's picture. When KELVO_SHOTS names a folder, it is also saved there as `name`.png.
    QImage screenshot(const QString& name);

    QmlWarnings qmlWarnings;

private:
    [[nodiscard]] QList<QQuickItem*> itemsOf(QQuickItem* within) const;

    TestRun& _run;
    VirtualAnimationDriver _animations;
    QPointer<QQuickWindow> _window;
};

}  // namespace kelvo
