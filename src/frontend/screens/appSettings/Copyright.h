#pragma once

#include "frontend/shell/base/CustomScreen.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The terms and privacy page, put together from the numbered texts of the language file.
class Copyright : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    /// Records of `text`, `styleName`, `isHeading` and `isLink`.
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)

public:
    Copyright();

    static QVariantList lines();

    Q_INVOKABLE void openLink(const QString& address);
};

}  // namespace kelvo
