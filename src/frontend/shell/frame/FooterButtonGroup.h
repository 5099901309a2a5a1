#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Spreads the footer's buttons over its width: the first at the left, the last at the right, equal gaps between them.
/// A hidden button keeps its place, so that the others don't jump. Any other child, such as a label, is left alone.
class FooterButtonGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a lone button stands in the middle and not at the left.
    Q_PROPERTY(bool singleCenteredButton MEMBER _singleCenteredButton NOTIFY singleCenteredButtonChanged)
    Q_PROPERTY(bool hasBackKey READ hasBackKey CONSTANT)

public:
    explicit FooterButtonGroup(QQuickItem* parent = nullptr);

    /// Whether the platform has a back key, which takes the place of the back button.
    static bool hasBackKey();

signals:
    void singleCenteredButtonChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void relayoutOnResize(const QQuickItem& item);

    bool _singleCenteredButton = false;
};

}  // namespace kelvo
