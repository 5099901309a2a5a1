#pragma once

#include "frontend/theme/assets/Texture.h"
#include "frontend/theme/assets/TextureAtlas.h"
#include "platform/Scheduler.h"

#include <QMap>
#include <QObject>

#include <deque>
#include <map>

namespace kelvo {

/// Loads texture atlases from the application folder, one per turn of the event loop, and finds their textures by name.
class Assets : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY EVENT_ASSETS_LOADED)

public:
    /// A texture shows at its artwork's size divided by the asset scale.
    explicit Assets(double assetScale = 1) : _assetScale(assetScale) {}

    /// Loads what is queued. An atlas that can't be read is traced and passed over, so loading always finishes.
    virtual void load();
    virtual void queueAssets();
    virtual void addAtlas(const QString& baseName);
    virtual void onProgress(double ratio);

    bool isLoaded() const { return _loaded; }

    /// The texture of that name in any loaded atlas, or an invalid one.
    Q_INVOKABLE virtual kelvo::Texture getTexture(const QString& name) const;

    /// The textures of one atlas whose names begin with `prefix`, in the order of their names.
    Q_INVOKABLE QList<kelvo::Texture> getTextures(const QString& atlasName, const QString& prefix) const;

    /// A copy of a texture's pixels, or a null image.
    QImage pixelsOf(const QString& name) const;

    /// Whether the load queue has been set up.
    bool isInitialized = false;
    /// Whether each loaded atlas is traced.
    bool verbose = false;

signals:
    void EVENT_ASSETS_PROGRESS(uint percent);
    void EVENT_ASSETS_LOADED();

protected:
    virtual void init(double assetScale);

private:
    struct AtlasFiles
    {
        QString baseName;
        QString description;
        QString image;
    };

    void loadNext(std::size_t total);
    void loadAtlas(const AtlasFiles& files);
    const TextureAtlas* atlasHolding(const QString& name) const;
    Texture textureOf(const TextureAtlas& atlas, const QString& name) const;

    double _assetScale;
    QMap<QString, AtlasFiles> _atlasTable;
    std::deque<AtlasFiles> _queue;
    std::map<QString, TextureAtlas> _atlases;
    bool _loaded = false;
    Timer _nextLoad;
};

}  // namespace kelvo
