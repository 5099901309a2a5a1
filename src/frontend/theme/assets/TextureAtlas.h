#pragma once

#include <QImage>
#include <QMap>
#include <QRect>
#include <QStringList>

#include <optional>

namespace kelvo {

/// One image that holds many named pictures, and the description of where each lies.
class TextureAtlas
{
public:
    /// None when either file is missing or unreadable.
    static std::optional<TextureAtlas> load(const QString& descriptionPath, const QString& imagePath);

    const QImage& image() const { return _image; }

    /// Image pixels per pixel of the artwork.
    int density() const { return _density; }

    /// The region's rectangle, in image pixels.
    std::optional<QRect> region(const QString& name) const;

    /// The names that begin with `prefix`, in order.
    QStringList names(const QString& prefix = {}) const;

private:
    QImage _image;
    int _density = 1;
    QMap<QString, QRect> _regions;
};

}  // namespace kelvo
