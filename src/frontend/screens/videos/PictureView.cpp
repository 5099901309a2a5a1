#include "frontend/screens/videos/PictureView.h"

#include <QImage>
#include <QPainter>

namespace kelvo {

PictureView::PictureView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &PictureView::pictureChanged, this, [this] { update(); });
}

void PictureView::paint(QPainter* painter)
{
    const auto picture = _picture.value<QImage>();
    if (picture.isNull())
        return;
    // The painter's own scaling skips pixels when it shrinks by more than half.
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    painter->drawImage(boundingRect(), picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace kelvo
