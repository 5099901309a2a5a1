/*
 * Acts as the user of a Qt Quick window. Lookups flatten the item tree into painting order and
 * filter that list, while input is sent as Qt events and then settled, so that a test sees its
 * effect at once. Input and screenshots need an attached window; a lookup without one, and without
 * an item to search in, finds nothing.
 */
#include "support/ui/QuickDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace kelvo {
namespace {

constexpr int DRAG_STEPS = 20;

// Lists a parent before its children, and siblings by rising z. The stable sort keeps the order of
// equals: children with z 1, 0, 0 come as second, third, first. The finders rely on later entries
// being drawn over earlier ones.
void collect(QQuickItem* item, QList<QQuickItem*>& items)
{
    items.append(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collect(child, items);
}

/// What the item itself draws; empty for all but visible text items.
QString shownText(const QQuickItem* item)
{
    // The classes are matched by name because Qt keeps them out of its public headers. Types
    // derived from them match too.
    const bool drawsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return drawsText && item->isVisible() ? item->property("text").toString() : QString();
}

}  // namespace

QuickDriver::QuickDriver(TestRun& run) : _run(run), _animations(run.clock) {}

void QuickDriver::attach(QQuickWindow* window)
{
    _window = window;
    window->show();
    window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    settle();
}

void QuickDriver::usePhone(double dpi)
{
    platformFacts().operatingSystem = OperatingSystem::Android;
    platformFacts().screenDPI = dpi;
}

QList<QQuickItem*> QuickDriver::itemsOf(QQuickItem* within) const
{
    QList<QQuickItem*> items;
    if (within || _window)
        collect(within ? within : _window->contentItem(), items);
    return items;
}

QQuickItem* QuickDriver::find(const QString& objectName, QQuickItem* within) const
{
    QList<QQuickItem*> items = itemsOf(within);
    items.removeIf([&](const QQuickItem* item) { return item->objectName() != objectName; });
    const auto visible = std::ranges::find_if(items, &QQuickItem::isVisible);
    return visible != items.end() ? *visible : items.value(0);
}

QList<QQuickItem*> QuickDriver::findAll(const QString& objectName, QQuickItem* within) const
{
    QList<QQuickItem*> items = itemsOf(within);
    items.removeIf([&](const QQuickItem* item) { return item->objectName() != objectName || !item->isVisible(); });
    // Sorted by the top edge in the window; items at the same height keep their painting order.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) { return boundsOf(item).top(); });
    return items;
}

QQuickItem* QuickDriver::findText(const QString& text, QQuickItem* within) const
{
    // Pairs are replaced first, so "a\r\nb" becomes one line break and not two.
    const QString lines = QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QList<QQuickItem*> items = itemsOf(within);
    // An empty text matches nothing. Otherwise it would match every item that draws no text, for
    // which shownText is empty as well.
    items.removeIf([&](const QQuickItem* item) { return lines.isEmpty() || shownText(item) != lines; });
    return items.isEmpty() ? nullptr : items.last();
}

QStringList QuickDriver::visibleTexts(QQuickItem* within) const
{
    QStringList texts;
    for (const QQuickItem* item : itemsOf(within)) {
        if (const QString text = shownText(item); !text.trimmed().isEmpty())
            texts.append(text);
    }
    return texts;
}

QStringList QuickDriver::truncatedTexts(QQuickItem* within) const
{
    QStringList texts;
    for (const QQuickItem* item : itemsOf(within)) {
        // An item without a "truncated" property gives an invalid value, which counts as false.
        if (const QString text = shownText(item); !text.isEmpty() && item->property("truncated").toBool())
            texts.append(text);
    }
    return texts;
}

QPointF QuickDriver::centreOf(const QQuickItem* item)
{
    return boundsOf(item).center();
}

QRectF QuickDriver::boundsOf(const QQuickItem* item)
{
    if (!item) {
        ADD_FAILURE() << "there is no such item";
        return {};
    }
    // For a rotated or scaled item this is the upright rectangle around it in the window.
    return item->mapRectToScene({0, 0, item->width(), item->height()});
}

void QuickDriver::click(const QQuickItem* item)
{
    ASSERT_TRUE(item) << "there is no such item to click; shown are: " << visibleTexts().join(u" | "_s).toStdString();
    // Pending layout may still move the item, so it is settled before its centre is measured.
    settle();
    ASSERT_TRUE(QRectF({0, 0}, _window->size()).contains(centreOf(item))) << "the item lies outside the window";
    click(centreOf(item));
}

void QuickDriver::click(const QPointF& point)
{
    press(point);
    release(point);
}

void QuickDriver::press(const QPointF& point)
{
    QTest::mousePress(_window, Qt::LeftButton, {}, point.toPoint());
    settle();
}

void QuickDriver::moveTo(const QPointF& point)
{
    QTest::mouseMove(_window, point.toPoint());
    settle();
}

void QuickDriver::release(const QPointF& point)
{
    QTest::mouseRelease(_window, Qt::LeftButton, {}, point.toPoint());
    settle();
}

void QuickDriver::drag(const QPointF& from, const QPointF& to, std::chrono::milliseconds duration)
{
    press(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // At the default 2 s each of the 20 moves is given 100 ms, and a path of 200 pixels
        // advances by 10 each time. The last step lies exactly on the end point, so the release
        // adds no jump.
        const QPointF point = from + (to - from) * step / DRAG_STEPS;
        QTest::mouseMove(_window, point.toPoint(), static_cast<int>(duration.count() / DRAG_STEPS));
    }
    release(to);
}

void QuickDriver::wheel(const QQuickItem* item, int notches)
{
    const QPointF point = centreOf(item);
    // Qt counts turns that scroll up as positive, hence the minus sign: 2 notches give an angle of
    // -240.
    QWheelEvent event(point, _window->mapToGlobal(point), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // This event is built by hand, so it moves Qt Test's mouse time on itself. Its timestamp thus
    // stays in order with those of presses and moves.
    QTest::lastMouseTimestamp += 100;
    event.setTimestamp(QTest::lastMouseTimestamp);
    QCoreApplication::sendEvent(_window, &event);
    settle();
}

void QuickDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_window, key, modifiers);
    settle();
}

void QuickDriver::type(const QString& text)
{
    // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A, with
    // "a" as its text.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, _window, Qt::Key(character.toUpper().unicode()), QString(character), {});
    settle();
}

void QuickDriver::advance(std::chrono::milliseconds duration)
{
    // Work already due runs first, so that timers and animations it starts get the whole duration.
    settle();
    _run.runFor(duration);
    settle();
}

void QuickDriver::settle()
{
    _run.clock.advance(0ms);
    if (!_window)
        return;
    // Items are laid out on the way to a frame.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_window, &frame);
    // The layout itself may have scheduled calls without delay; they are run here, so that they
    // don't wait for the next operation.
    _run.clock.advance(0ms);
}

QImage QuickDriver::screenshot(const QString& name)
{
    settle();
    const QImage picture = _window->grabWindow();
    if (const QString folder = qEnvironmentVariable("KELVO_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + u".png"_s)));
    }
    return picture;
}

}  // namespace kelvo
