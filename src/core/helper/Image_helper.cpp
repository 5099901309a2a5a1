#include "core/helper/Image_helper.h"

#include <QBuffer>
#include <QImage>

namespace kelvo {

QByteArray Image_helper::png(const QImage& bitmap)
{
    // Qt turns this "quality" into zlib's fastest level that still compresses.
    constexpr int FAST_COMPRESSION = 85;

    QBuffer file;
    bitmap.save(&file, "PNG", FAST_COMPRESSION);
    return file.data();
}

}  // namespace kelvo
