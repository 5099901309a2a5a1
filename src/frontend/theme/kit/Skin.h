#pragma once

#include "frontend/theme/kit/Kit.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <variant>

namespace kelvo {

class SkinAtlas;

/// A region of the theme atlas, measured in texture pixels at single density.
struct SkinTexture
{
    QString name;
    QRectF region;
    std::weak_ptr<SkinAtlas> atlas;

    /// The part `rectangle` of this texture, counted from its top left corner.
    [[nodiscard]] SkinTexture subTexture(const QRect& rectangle) const;

    bool operator==(const SkinTexture& other) const { return name == other.name && region == other.region; }
};

/// What a skin shows in one state: nothing, a texture, or a quad of one colour.
using SkinFace = std::variant<std::monostate, SkinTexture, QColor>;

/// A background or an icon that changes with the state of its control. `SkinView` draws it.
struct Skin
{
    Q_GADGET
    QML_VALUE_TYPE(controlSkin)
    Q_PROPERTY(bool isSet READ isSet CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)

public:
    /// How a texture covers an area that is not of its own size.
    enum class Fit { Stretch, Tile, KeepLeft, KeepRight };

    /// A size that follows the texture.
    static constexpr qreal NATURAL = -1;

    SkinFace defaultFace{};
    /// Shown while the control is selected, in states without a face of their own.
    SkinFace selectedFace{};
    QMap<Kit::State, SkinFace> states{};
    /// The centre that stretches, in pixels of the texture; the corners keep their size. Null: all of it stretches.
    QRect scale9Grid{};
    /// The size from which the control measures itself.
    QSizeF size{NATURAL, NATURAL};
    Fit fit = Fit::Stretch;

    [[nodiscard]] static Skin image(const SkinTexture& texture, const QRect& scale9Grid = {},
                                    const QSizeF& size = {NATURAL, NATURAL});
    [[nodiscard]] static Skin quad(const QColor& color, const QSizeF& size);

    [[nodiscard]] bool isSet() const;
    [[nodiscard]] SkinFace faceFor(Kit::State state) const;
    /// `size`, with the size of the texture of that state wherever it is `NATURAL`.
    [[nodiscard]] QSizeF sizeFor(Kit::State state) const;
    [[nodiscard]] qreal height() const { return sizeFor(Kit::Up).height(); }

    bool operator==(const Skin&) const = default;
};

}  // namespace kelvo
