// Turns the SVG artwork into the bitmaps that are built into the app.
//
//   kelvo-packer atlas <output without extension> <svg>...   one region per file, named after it
//   kelvo-packer image <output.png> <density> <svg>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

namespace {

/// Image pixels per artwork pixel, so that the atlases stay sharp on dense screens.
constexpr int DENSITY = 2;
constexpr int ATLAS_WIDTH = 1024;
/// Each region's edge is repeated this far outwards, or smooth scaling would mix in its neighbours.
constexpr int BLEED = 2;

struct Region
{
    QString name;
    QImage image;
    QPoint position;
};

QImage render(const QString& path, int density)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        qFatal("%s is no valid SVG file", qPrintable(path));
    QImage image(svg.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

/// Places the regions in rows, tallest first, and gives the height that they need.
int arrange(std::vector<Region>& regions)
{
    std::ranges::stable_sort(regions, std::greater(), [](const Region& region) { return region.image.height(); });
    QPoint next;
    int bottom = 0;
    for (Region& region : regions) {
        const QSize cell = region.image.size().grownBy({BLEED, BLEED, BLEED, BLEED});
        if (next.x() + cell.width() > ATLAS_WIDTH)
            next = {0, bottom};
        region.position = next + QPoint(BLEED, BLEED);
        bottom = std::max(bottom, next.y() + cell.height());
        next.rx() += cell.width();
    }
    return bottom;
}

void copyWithBleed(const Region& region, QImage& atlas)
{
    const QImage& image = region.image;
    for (int y = -BLEED; y < image.height() + BLEED; ++y) {
        for (int x = -BLEED; x < image.width() + BLEED; ++x) {
            const QRgb pixel = image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
            atlas.setPixel(region.position + QPoint(x, y), pixel);
        }
    }
}

bool writeDescription(const std::vector<Region>& regions, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("atlas");
    xml.writeAttribute("density", QString::number(DENSITY));
    for (const Region& region : regions) {
        xml.writeEmptyElement("region");
        xml.writeAttribute("name", region.name);
        xml.writeAttribute("x", QString::number(region.position.x()));
        xml.writeAttribute("y", QString::number(region.position.y()));
        xml.writeAttribute("width", QString::number(region.image.width()));
        xml.writeAttribute("height", QString::number(region.image.height()));
    }
    xml.writeEndDocument();
    return !xml.hasError() && file.flush();
}

bool packAtlas(const QString& output, const QStringList& sources)
{
    std::vector<Region> regions;
    for (const QString& source : sources)
        regions.push_back({.name = QFileInfo(source).completeBaseName(), .image = render(source, DENSITY)});

    QImage atlas(ATLAS_WIDTH, arrange(regions), QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    for (const Region& region : regions)
        copyWithBleed(region, atlas);
    return atlas.save(output + ".png") && writeDescription(regions, output + ".xml");
}

}  // namespace

int main(int argc, char** argv)
{
    // Text in the artwork needs fonts, and fonts need an application, but a build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);

    if (arguments.size() >= 3 && arguments[0] == u"atlas")
        return packAtlas(arguments[1], arguments.mid(2)) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (arguments.size() == 4 && arguments[0] == u"image")
        return render(arguments[3], arguments[2].toInt()).save(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    qCritical("Usage: kelvo-packer atlas <output> <svg>... | image <output.png> <density> <svg>");
    return EXIT_FAILURE;
}
