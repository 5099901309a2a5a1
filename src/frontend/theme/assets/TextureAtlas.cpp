/*
 * Reads an atlas from an XML description and an image; each child of the root element becomes a
 * named rectangle.
 */
#include "frontend/theme/assets/TextureAtlas.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace kelvo {

std::optional<TextureAtlas> TextureAtlas::load(const QString& descriptionPath, const QString& imagePath)
{
    TextureAtlas atlas;
    QFile description(descriptionPath);
    if (!description.open(QIODevice::ReadOnly) || !atlas._image.load(imagePath))
        return std::nullopt;
    atlas._image.convertTo(QImage::Format_ARGB32_Premultiplied);

    QXmlStreamReader xml(&description);
    // A missing or malformed number reads as 0.
    const auto number = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toInt(); };
    xml.readNextStartElement();
    // At least 1, since sizes are divided by the density.
    atlas._density = std::max(1, number("density"));
    while (xml.readNextStartElement()) {
        atlas._regions.insert(xml.attributes().value(QLatin1String("name")).toString(),
                              QRect(number("x"), number("y"), number("width"), number("height")));
        // Moves past the element's end. Otherwise the next read would meet that end tag and stop
        // the loop after one region.
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        return std::nullopt;
    return atlas;
}

std::optional<QRect> TextureAtlas::region(const QString& name) const
{
    const auto found = _regions.find(name);
    return found == _regions.end() ? std::nullopt : std::optional(*found);
}

QStringList TextureAtlas::names(const QString& prefix) const
{
    QStringList result = _regions.keys();
    // Filtering keeps the map's key order, so the names stay sorted.
    result.removeIf([&](const QString& name) { return !name.startsWith(prefix); });
    return result;
}

}  // namespace kelvo
