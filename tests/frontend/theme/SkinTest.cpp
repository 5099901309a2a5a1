/*
 * Checks how a skin's texture is cut into patches, first as plain geometry and then as pixels in a
 * window. A patch pairs a rectangle of the texture with the rectangle it fills on the control. The
 * drawing test also counts how often the atlas has to be decoded again.
 */
#include "frontend/theme/Colors.h"
#include "frontend/theme/KelvoTheme.h"
#include "frontend/theme/kit/SkinPatches.h"
#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SkinPatches, CornersKeepTheirSizeUntilThereIsTooLittleRoomForThem)
{
    const Skin arrow{.scale9Grid = {12, 0, 1, 28}};

    // The sides keep their 12 and 4 pixels, and the middle column stretches from 1 to 100 - 12 - 4
    // = 84.
    EXPECT_THAT(skinPatches(arrow, {17, 28}, {100, 56}),
                ElementsAre(SkinPatch{{0, 0, 12, 28}, {0, 0, 12, 56}}, SkinPatch{{12, 0, 1, 28}, {12, 0, 84, 56}},
                            SkinPatch{{13, 0, 4, 28}, {96, 0, 4, 56}}));
    // The sides need 16 pixels but have 8, so both are halved to 6 and 2 and the middle is
    // dropped.
    EXPECT_THAT(skinPatches(arrow, {17, 28}, {8, 28}),
                ElementsAre(SkinPatch{{0, 0, 12, 28}, {0, 0, 6, 28}}, SkinPatch{{13, 0, 4, 28}, {6, 0, 2, 28}}));
}

TEST(SkinPatches, TilesAndUnscaledTexturesAreCutAtTheEdge)
{
    EXPECT_THAT(skinPatches({.fit = Skin::Fit::Tile}, {128, 64}, {200, 48}),
                ElementsAre(SkinPatch{{0, 0, 128, 48}, {0, 0, 128, 48}}, SkinPatch{{0, 0, 72, 48}, {128, 0, 72, 48}}));
    // The cut starts at 60 - 25 = 35, which keeps the texture's right end.
    EXPECT_THAT(skinPatches({.fit = Skin::Fit::KeepRight}, {60, 20}, {25, 20}),
                ElementsAre(SkinPatch{{35, 0, 25, 20}, {0, 0, 25, 20}}));
    EXPECT_THAT(skinPatches({.fit = Skin::Fit::Tile}, {0, 0}, {200, 48}), IsEmpty());
}

using SkinDrawing = QuickFixture;

TEST_F(SkinDrawing, SkinsComeBackAfterTheirTextureWasLost)
{
    const QString button = u"KitButton { width: 200; height: 60; styleName: Theme.BUTTON_STYLE_BLUE }"_s;
    int restores = 0;
    auto& onRestore = KelvoTheme::getInstance().atlas->onRestore;
    // The wrapper keeps the original callback and returns its result, so counting doesn't replace
    // the decoding.
    onRestore = [&restores, decode = onRestore] {
        ++restores;
        return decode();
    };

    show(button);
    EXPECT_EQ(window()->grabWindow().pixelColor(100, 30), Colors::BLUE);
    press({100, 30});
    EXPECT_NE(window()->grabWindow().pixelColor(100, 30), Colors::BLUE);
    release({100, 30});
    EXPECT_EQ(restores, 0);

    // Replacing the button with an empty item lets its texture go, so showing it again needs
    // exactly one restore.
    show(u"Item {}"_s);
    show(button);
    EXPECT_EQ(window()->grabWindow().pixelColor(100, 30), Colors::BLUE);
    EXPECT_EQ(restores, 1);
}

}  // namespace
}  // namespace kelvo
