#pragma once

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Shows a picture that is in memory, stretched over the item.
class PictureView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// A `QImage`, for which QML has no type.
    Q_PROPERTY(QVariant picture MEMBER _picture NOTIFY pictureChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    QVariant _picture;
};

}  // namespace kelvo
