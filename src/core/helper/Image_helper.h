#pragma once

#include <QByteArray>

class QImage;

namespace kelvo {

/// Encodes pictures.
class Image_helper
{
public:
    /// The whole bitmap as a PNG file, compressed for speed rather than size.
    static QByteArray png(const QImage& bitmap);
};

}  // namespace kelvo
