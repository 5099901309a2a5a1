#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Shows a picture that is in memory, stretched over the item.
class PictureView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER _picture NOTIFY pictureChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    QImage _picture;
};

}  // namespace kelvo
