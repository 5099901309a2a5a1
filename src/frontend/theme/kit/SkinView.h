#pragma once

#include "frontend/theme/kit/Kit.h"
#include "frontend/theme/kit/Skin.h"

#include <QQuickItem>

namespace kelvo {

/// Draws a skin in one `Kit::State`. Its implicit size is the skin's.
class SkinView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvo::Skin skin MEMBER _skin NOTIFY lookChanged)
    Q_PROPERTY(int controlState MEMBER _controlState NOTIFY lookChanged)

public:
    explicit SkinView(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    [[nodiscard]] Kit::State shownState() const { return static_cast<Kit::State>(_controlState); }
    void onLookChanged();
    [[nodiscard]] QSGNode* makeQuad(const QColor& color) const;
    [[nodiscard]] QSGNode* makeImage(const SkinTexture& texture) const;

    Skin _skin;
    int _controlState = Kit::Up;
};

}  // namespace kelvo
