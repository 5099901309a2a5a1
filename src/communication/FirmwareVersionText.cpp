#include "communication/FirmwareVersionText.h"

#include "platform/Text.h"

namespace kelvo {

QString displayVersion(const QString& internalVersion)
{
    QString digits = internalVersion;
    digits.chop(2);
    const bool hasShortMajor = digits.size() == 3;
    const QString majorPart = hasShortMajor ? digits.left(1) : QString::number(digits.left(2).toInt());
    return majorPart + u'.' + QString::number(digits.mid(hasShortMajor ? 1 : 2, 2).toInt());
}

QString internalVersion(const QString& majorPart, const QString& minorPart)
{
    return majorPart + (minorPart.toInt() < 10 ? u"0"_s : QString()) + minorPart + u"00"_s;
}

}  // namespace kelvo
