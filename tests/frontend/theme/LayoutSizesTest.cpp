/*
 * Checks the sizes that LayoutSizes computes from scale and window, both read directly and through
 * QML bindings.
 */
#include "frontend/theme/LayoutSizes.h"

#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

using Sizes = QuickFixture;

TEST_F(Sizes, OnlyTheButtonHeightIsRounded)
{
    usePhone();
    auto& sizes = LayoutSizes::getInstance();
    sizes.initScale(1.25);
    sizes.setAppSize(720, 1280);
    sizes.initSize();

    // The header is 95 × 1.25 and keeps its fraction; the container loses 260 × 1.25 = 325 and
    // ends at 955.
    EXPECT_EQ(sizes.headerHeight(), 118.75);
    EXPECT_EQ(sizes.buttonHeight(), 73);
    EXPECT_EQ(sizes.containerHeight(), 1280 - (95 + 75 + 15 + 75) * 1.25);
    EXPECT_EQ(sizes.realAppWidth(), 720);
}

TEST_F(Sizes, OnADesktopBoundLayoutsFollowTheWindow)
{
    const QQuickItem* content = show(u"Item { width: LayoutSizes.appWidth; height: LayoutSizes.containerHeight }"_s);
    window()->resize(900, 600);

    // The resize reaches the bindings through the event loop, so events are processed until the
    // height is 374.
    EXPECT_TRUE(runUntil([&] {
        QCoreApplication::processEvents();
        return content->size() == QSizeF(900, 600 - 85 - 65 - 11 - 65);
    }));
}

TEST_F(Sizes, APhoneHeldSidewaysKeepsPortraitSizes)
{
    usePhone();
    windowSize = {800, 480};
    EXPECT_EQ(show(u"Item { width: LayoutSizes.appWidth; height: LayoutSizes.appHeight }"_s)->size(), QSizeF(480, 800));
}

}  // namespace
}  // namespace kelvo
