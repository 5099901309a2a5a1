#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace kelvo {

/// The colour 0xRRGGBB.
constexpr QColor opaque(int hex)
{
    return {(hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF};
}

/// The app's palette for plain backgrounds and lines, and arithmetic on colours written as 0xRRGGBB.
class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor BLUE MEMBER BLUE CONSTANT)
    Q_PROPERTY(QColor BLUE_LIGHT MEMBER BLUE_LIGHT CONSTANT)
    Q_PROPERTY(QColor DARK_GREY MEMBER DARK_GREY CONSTANT)
    Q_PROPERTY(QColor GREEN MEMBER GREEN CONSTANT)
    Q_PROPERTY(QColor LIGHTGREY MEMBER LIGHTGREY CONSTANT)
    Q_PROPERTY(QColor WHITE MEMBER WHITE CONSTANT)

public:
    struct Channels
    {
        std::uint32_t r = 0;
        std::uint32_t g = 0;
        std::uint32_t b = 0;
    };

    static constexpr QColor BLUE = opaque(0x008AB4);
    static constexpr QColor BLUE_LIGHT = opaque(0xF8FEFF);
    static constexpr QColor DARK_GREY = opaque(0x949494);
    static constexpr QColor GREEN = opaque(0xD4CB28);
    static constexpr QColor LIGHTGREY = opaque(0xEAEDF1);
    static constexpr QColor WHITE = opaque(0xFFFFFF);

    [[nodiscard]] static Channels hexToRgb(std::uint32_t color);
    /// The channels are not masked: one above 255 spills into its neighbour.
    [[nodiscard]] static std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b);
    /// Moves the colour towards white by `percent`, 0 to 100.
    [[nodiscard]] static std::uint32_t brightenColor(std::uint32_t color, double percent);
    /// Moves the colour towards black by `percent`, 0 to 100.
    [[nodiscard]] static std::uint32_t darkenColor(std::uint32_t color, double percent);
    /// The largest channel, from 0 to 1.
    [[nodiscard]] static double brightness(std::uint32_t color);
    /// Puts `alpha`, 0 to 1, into the top byte. Any other alpha leaves the colour as it is.
    [[nodiscard]] static std::int32_t calculateColorWithAlpha(std::int32_t color, double alpha);
};

}  // namespace kelvo
