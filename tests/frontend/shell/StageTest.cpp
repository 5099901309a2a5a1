/*
 * Checks the first size of the stage on phones and tablets, where it fills the screen in portrait,
 * and on a desktop, where a large screen gets 540 x 880.
 */
#include "frontend/shell/startUp/Stage.h"

#include "platform/PlatformFacts.h"
#include "support/RunFixture.h"

namespace kelvo {
namespace {

using StageSize = RunFixture;

TEST_F(StageSize, IsAPortraitThatFitsTheScreen)
{
    const struct
    {
        OperatingSystem system;
        QSize screen;
        QSize stage;
    } cases[] = {
        {OperatingSystem::Android, {1080, 1920}, {1080, 1920}}, {OperatingSystem::IOS, {2048, 1536}, {1536, 2048}},
        {OperatingSystem::Linux, {3840, 2160}, {540, 880}},     {OperatingSystem::Linux, {1366, 768}, {540, 720}},
        {OperatingSystem::Linux, {800, 480}, {432, 432}},
    };
    // On the two low desktop screens 48 of the height stay free: 768 - 48 = 720, and 480 - 48 =
    // 432, which caps the width too.
    for (const auto& [system, screen, stage] : cases) {
        platformFacts().operatingSystem = system;
        platformFacts().screenSize = screen;
        EXPECT_EQ(Stage::initialSize(), stage) << screen.width() << " x " << screen.height();
    }
}

}  // namespace
}  // namespace kelvo
