#pragma once

#include "frontend/theme/kit/Kit.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelvo {

/// A font at one size, and a colour.
struct TextFormat
{
    Q_GADGET
    QML_VALUE_TYPE(characterFormat)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QFont font{};
    QColor color{Qt::black};

    [[nodiscard]] static TextFormat of(QFont description, int pixelSize, const QColor& color);

    bool operator==(const TextFormat&) const = default;
};

/// The formats of one text, by the state of the control that shows it.
struct TextFormats
{
    std::optional<TextFormat> normal{};
    std::optional<TextFormat> disabled{};
    std::optional<TextFormat> selected{};
    QMap<Kit::State, TextFormat> states{};

    /// The state's own format, else the disabled one, else the selected one, else the normal one.
    [[nodiscard]] TextFormat formatFor(Kit::State state) const;

    bool operator==(const TextFormats&) const = default;
};

}  // namespace kelvo
