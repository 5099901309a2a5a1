#pragma once

#include "platform/Scheduler.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace kelvo {

/// The picture that covers the window while the app starts, stretched to its size. It keeps taps from what it hides.
class Splash : public QQuickPaintedItem
{
public:
    Splash(QImage image, QQuickWindow& window);
    void paint(QPainter* painter) override;

private:
    void mousePressEvent(QMouseEvent* /*event*/) override {}

    QImage _image;
};

/// Shows the frames per second in the window's top right corner, in debugging runs.
class StatisticsDisplay : public QQuickPaintedItem
{
public:
    StatisticsDisplay(QQuickWindow& window, double scale);
    void paint(QPainter* painter) override;

private:
    int _frames = 0;
    int _framesLastSecond = 0;
    Timer _everySecond;
};

}  // namespace kelvo
