#include "frontend/screens/videos/PictureView.h"

#include <QPainter>

namespace kelvo {

PictureView::PictureView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &PictureView::pictureChanged, this, [this] { update(); });
}

void PictureView::paint(QPainter* painter)
{
    if (_picture.isNull())
        return;
    // The painter's own scaling skips pixels when it shrinks by more than half.
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    painter->drawImage(boundingRect(), _picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace kelvo
