/*
 * Owns the QML engine and the window, and settles the window's format, title, icon and size before
 * it is first shown. The same size calculation serves phones and desktops, and gives a window that
 * is never wider than it is high.
 */
#include "frontend/shell/startUp/Stage.h"

#include "core/AppDescriptor.h"
#include "core/helper/Capabilities_helper.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>

namespace kelvo {

namespace {

constexpr QSize DESKTOP_SIZE{540, 880};
constexpr QSize SMALLEST_DESKTOP_SIZE{480, 620};
/// The window's own title bar and borders need some of the screen too.
constexpr QSize WINDOW_FRAME{16, 48};
constexpr int ANTI_ALIASING_SAMPLES = 4;

}  // namespace

Stage::Stage()
{
    _engine.addImportPath(u"qrc:/qt/qml"_s);

    // The format has to be set before the native window is created, as it has no effect
    // afterwards.
    QSurfaceFormat format = _window.requestedFormat();
    format.setSamples(ANTI_ALIASING_SAMPLES);
    format.setOption(QSurfaceFormat::DebugContext, platformFacts().debugging);
    _window.setFormat(format);

    _window.setTitle(AppDescriptor::getInstance().name);
    _window.setIcon(QIcon(platformFacts().applicationFolder + u"/appIcon.png"_s));
    _window.resize(initialSize());
    // On a low screen the window is smaller than the usual minimum, which would force it to grow;
    // so the minimum shrinks with it.
    if (Capabilities_helper::isDesktop())
        _window.setMinimumSize(SMALLEST_DESKTOP_SIZE.boundedTo(_window.size()));
}

Stage& Stage::getInstance()
{
    return RunScope::instance<Stage>();
}

QSize Stage::initialSize()
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    if (Capabilities_helper::isDesktop()) {
        const QSize size =
            DESKTOP_SIZE.boundedTo(platformFacts().screenSize.value_or(screen.availableSize()) - WINDOW_FRAME);
        // A screen of 800 by 500 leaves 784 by 452 inside the frame. Bounded, that is 540 by 452,
        // and the width is then cut to 452.
        return {std::min(size.width(), size.height()), size.height()};
    }
    const QSize size = platformFacts().screenSize.value_or(screen.size());
    return size.width() <= size.height() ? size : size.transposed();
}

void Stage::comeForward()
{
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    if (_window.windowStates() & Qt::WindowMinimized)
        _window.setWindowStates(_window.windowStates() & ~Qt::WindowMinimized);
    _window.show();
    _window.raise();
    _window.requestActivate();
}

void Stage::suspendInBackground()
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &_window, [this](Qt::ApplicationState state) {
        // An inactive app can still be visible, for instance beside another one, so it goes on
        // being drawn.
        const bool inSight = state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
        _window.contentItem()->setOpacity(inSight ? 1 : 0);
        if (!inSight)
            _window.releaseResources();
    });
}

}  // namespace kelvo
