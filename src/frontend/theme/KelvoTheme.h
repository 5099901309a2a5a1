#pragma once

#include "frontend/theme/CustomKelvoTheme.h"
#include "platform/Text.h"

#include <QImage>
#include <QString>

namespace kelvo {

/// The theme that the app runs with, complete once it is constructed. In QML: `Theme`.
class KelvoTheme final : public kelvo::CustomKelvoTheme
{
    Q_OBJECT

public:
    static inline const QString ATLAS_BITMAP = u":/themeAtlas.png"_s;
    static inline const QString ATLAS_XML = u":/themeAtlas.xml"_s;

    explicit KelvoTheme(bool scaleToDPI = true);
    static KelvoTheme& getInstance();

protected:
    void initialize() override;

private:
    void initializeTextureAtlas();
    static QImage atlasTexture_onRestore();
};

}  // namespace kelvo
