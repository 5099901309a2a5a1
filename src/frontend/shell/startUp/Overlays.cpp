/*
 * Both items lie on the window's content item, above the pop-ups, and follow its size through
 * signal connections that end with the item. The counter has two parts: a signal counts frames,
 * and a timer publishes the count once a second, which is the number that gets painted.
 */
#include "frontend/shell/startUp/Overlays.h"

#include "platform/Text.h"

#include <QPainter>

#include <utility>

namespace kelvo {

namespace {

/// Above the layer of Qt Quick's pop-ups.
constexpr double TOPMOST = 2e6;
constexpr QSizeF STATISTICS_SIZE{36, 10};
constexpr int STATISTICS_FONT_SIZE = 8;

}  // namespace

Splash::Splash(QImage image, QQuickWindow& window) : _image(std::move(image))
{
    setParentItem(window.contentItem());
    setZ(TOPMOST);
    setOpaquePainting(true);
    setAcceptedMouseButtons(Qt::AllButtons);

    const auto coverWindow = [this, &window] { setSize(window.size()); };
    connect(&window, &QWindow::widthChanged, this, coverWindow);
    connect(&window, &QWindow::heightChanged, this, coverWindow);
    coverWindow();
}

void Splash::paint(QPainter* painter)
{
    // Scaling to device pixels keeps the picture sharp: if the painter enlarges by 3, an item of
    // 400 by 700 gets an image of 1200 by 2100.
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    painter->drawImage(boundingRect(), _image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

StatisticsDisplay::StatisticsDisplay(QQuickWindow& window, double scale)
{
    setParentItem(window.contentItem());
    setZ(TOPMOST);
    setFillColor(Qt::black);
    setSize(STATISTICS_SIZE * scale);

    const auto keepRight = [this, &window] { setX(window.width() - width()); };
    connect(&window, &QWindow::widthChanged, this, keepRight);
    keepRight();

    connect(&window, &QQuickWindow::afterAnimating, this, [this] { ++_frames; });
    _everySecond = scheduler().every(1s, [this] {
        // The count is read and cleared in one go, so each second starts from 0.
        _framesLastSecond = std::exchange(_frames, 0);
        update();
    });
}

void StatisticsDisplay::paint(QPainter* painter)
{
    QFont font;
    // The font grows with the item: at a height of 20 it has 16 pixels.
    font.setPixelSize(qRound(STATISTICS_FONT_SIZE * height() / STATISTICS_SIZE.height()));
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(boundingRect(), Qt::AlignCenter, u"%1 fps"_s.arg(_framesLastSecond));
}

}  // namespace kelvo
