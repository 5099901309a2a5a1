#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// One entry of the side menu: it leads to a screen, and lights up while a screen of its feature is shown.
class NaviItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navi creates its entries")
    Q_PROPERTY(QString destination READ destination CONSTANT)
    Q_PROPERTY(QString iconTexture READ iconTexture CONSTANT)
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(double ICON_GROUP_WIDTH READ ICON_GROUP_WIDTH CONSTANT)
    Q_PROPERTY(double ITEM_GAP READ ITEM_GAP CONSTANT)

public:
    /// Title and description are language keys. What is empty is left out.
    struct Definition
    {
        QString destination;
        QString viewHighlightTarget;
        QString iconTexture;
        QString title;
        QString description;
    };

    NaviItem(Definition definition, QObject* parent);

    const QString& destination() const { return _definition.destination; }
    const QString& iconTexture() const { return _definition.iconTexture; }
    QString titleText() const;
    QString descriptionText() const;
    bool highlighted() const;

    static double ICON_GROUP_WIDTH();
    static double ITEM_GAP();

    /// Closes the menu and shows the destination.
    Q_INVOKABLE void tap() const;

signals:
    void textsChanged();
    void highlightedChanged();

private:
    Definition _definition;
};

}  // namespace kelvo
