#pragma once

#include "frontend/theme/assets/Assets.h"

#include <QQmlEngine>

namespace kelvo {

/// The app's one asset manager, with the atlases of the icons and of the loader animation. In QML: `AssetsManager`.
class AssetsManagerCustom : public kelvo::Assets
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AssetsManager)
    QML_SINGLETON

public:
    explicit AssetsManagerCustom(double assetScale);

    /// Makes a new, unloaded instance with its queue set up.
    static void initialize(double assetScale = 1);
    static AssetsManagerCustom& getInstance();

    /// Hands the instance to a QML engine, which from then on can show its textures.
    static AssetsManagerCustom* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Texture getTexture(const QString& name) const override;

protected:
    void init(double assetScale) override;
};

}  // namespace kelvo
