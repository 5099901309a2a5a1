#pragma once

#include "frontend/controls/TouchLayoutGroup.h"
#include "frontend/theme/assets/Texture.h"

namespace kelvo {

/// The base of `TextureImage`: fetches a texture by its name, at once or when the atlases have loaded.
class TextureGroup : public kelvo::TouchLayoutGroup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textureName READ textureName WRITE setTextureName NOTIFY textureNameChanged)
    Q_PROPERTY(kelvo::Texture source MEMBER _source NOTIFY sourceChanged)

public:
    explicit TextureGroup(QQuickItem* parent = nullptr);

    const QString& textureName() const { return _textureName; }
    /// The empty name shows nothing. An unknown one is traced, and the texture before it stays.
    void setTextureName(const QString& name);

signals:
    void textureNameChanged();
    void sourceChanged();

protected:
    void classBegin() override;

private:
    void fetch();

    QString _textureName;
    Texture _source;
};

}  // namespace kelvo
