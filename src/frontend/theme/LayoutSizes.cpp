/*
 * Keeps the scale, the app size and the followed window, from which the layout sizes are computed
 * on each read. Every change emits the one signal that all the properties share, so bindings read
 * them again.
 */
#include "frontend/theme/LayoutSizes.h"

#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <cmath>

namespace kelvo {

LayoutSizes::LayoutSizes() : _isDesktop(Capabilities_helper::isDesktop()) {}

LayoutSizes& LayoutSizes::getInstance()
{
    return RunScope::instance<LayoutSizes>();
}

void LayoutSizes::initScale(qreal scaleFactor)
{
    _scaleFactor = scaleFactor;
    Debug::debug(u"scaleFactor: %1, padding: %2, headerHeight: %3, footerHeight: %4"_s.arg(scaleFactor)
                     .arg(padding())
                     .arg(headerHeight())
                     .arg(footerHeight()));
    emit changed();
}

void LayoutSizes::setAppSize(qreal width, qreal height)
{
    _appSize = {width, height};
    emit changed();
}

void LayoutSizes::initSize()
{
    // Saved first, because on desktops the next step overwrites the app size.
    _realAppSize = _appSize;
    if (_isDesktop && _stage)
        _appSize = _stage->size();
    Debug::debug(
        u"appWidth: %1, appHeight: %2, containerHeight: %3"_s.arg(appWidth()).arg(appHeight()).arg(containerHeight()));
    emit changed();
}

void LayoutSizes::followStage(QWindow* stage)
{
    // Without this, resizing the former window would still trigger an update.
    if (_stage)
        _stage->disconnect(this);
    _stage = stage;
    connect(stage, &QWindow::widthChanged, this, &LayoutSizes::onStageResized);
    connect(stage, &QWindow::heightChanged, this, &LayoutSizes::onStageResized);
    onStageResized();
}

qreal LayoutSizes::buttonHeight() const
{
    // Rounded to whole pixels: 48 at a scale of 1.3 is 62.4 and gives 62.
    return std::round(scaled(48, 58));
}

qreal LayoutSizes::containerHeight() const
{
    // On a desktop at scale 1, a height of 800 leaves 800 - 85 - 65 - 11 - 65 = 574.
    return appHeight() - headerHeight() - screenTitleHeaderHeight() - progressBarHeight() - footerHeight();
}

void LayoutSizes::onStageResized()
{
    const QSizeF stage = _stage->size();
    // A phone held sideways at 800 by 600 counts as 600 by 800; desktops keep the window's shape.
    _appSize = _isDesktop || stage.width() <= stage.height() ? stage : stage.transposed();
    _realAppSize = _appSize;
    emit changed();
}

}  // namespace kelvo
