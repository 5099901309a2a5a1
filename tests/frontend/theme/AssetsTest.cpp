/*
 * Loads the texture atlases and checks the lookup by name, the size on a dense phone and the
 * outcome when the files cannot be read. The tests go through load(), which also advances the
 * clock by 0 ms so that work due at once is done before the checks.
 */
#include "frontend/theme/assets/AssetsManagerCustom.h"
#include "frontend/theme/assets/Textures.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QMetaProperty>

namespace kelvo {
namespace {

class AssetLoading : public RunFixture
{
protected:
    static AssetsManagerCustom& assets() { return AssetsManagerCustom::getInstance(); }

    void load()
    {
        assets().load();
        clock.advance(0ms);
    }
};

TEST_F(AssetLoading, EveryNamedTextureIsFoundOnceLoaded)
{
    const Recorder progress(assets(), &Assets::EVENT_ASSETS_PROGRESS);
    EXPECT_FALSE(assets().getTexture(Textures::BACK_ICON).isValid());
    load();

    ASSERT_EQ(progress.count(), 2);
    EXPECT_EQ(progress.at(0), 50U);
    EXPECT_EQ(progress.at(1), 100U);
    const Textures names;
    const QMetaObject& table = Textures::staticMetaObject;
    // Starting at propertyOffset() skips inherited properties. The Google Play constant is only
    // the start of a name, so it alone must find no texture.
    for (int index = table.propertyOffset(); index < table.propertyCount(); ++index) {
        const QString name = table.property(index).read(&names).toString();
        EXPECT_EQ(assets().getTexture(name).isValid(), name != Textures::GOOGLE_PLAY_ICON_PREFIX) << qPrintable(name);
    }
    const auto frames = assets().getTextures(u"loaderAnimation"_s, u"frame_"_s);
    EXPECT_GT(frames.size(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(frames, {}, &Texture::name));
}

TEST_F(AssetLoading, ATextureShowsLargerAndStillSharpOnADensePhone)
{
    AssetsManagerCustom::initialize(0.5);
    load();

    EXPECT_EQ(assets().getTexture(Textures::BACK_ICON).width, 80);
    EXPECT_EQ(assets().pixelsOf(Textures::BACK_ICON).width(), 80);
}

TEST_F(AssetLoading, LoadingFinishesWithoutTheAtlasFiles)
{
    platformFacts().applicationFolder = homePath(u"app"_s);
    platformFacts().debugging = true;
    // The unclosed tag cannot be parsed. Loading still has to announce its end once, with two
    // complaints on the console and no texture to be found.
    writeFile(homePath(u"app/mainAtlas.xml"_s), "<atlas");
    const Recorder loaded(assets(), &Assets::EVENT_ASSETS_LOADED);
    load();

    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(console.filter(u"cannot be read"_s).size(), 2);
    EXPECT_FALSE(assets().getTexture(Textures::BACK_ICON).isValid());
}

}  // namespace
}  // namespace kelvo
