#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// One picture of a loaded atlas, as QML shows it. The default value stands for "no such texture".
struct Texture
{
    Q_GADGET
    QML_VALUE_TYPE(texture)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QUrl source MEMBER source CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)

public:
    bool isValid() const { return !name.isEmpty(); }
    bool operator==(const Texture&) const = default;

    QString name;
    /// The address that an `Image` loads.
    QUrl source;
    /// The size on screen, with the app's scale factor in it.
    qreal width = 0;
    qreal height = 0;
};

}  // namespace kelvo
