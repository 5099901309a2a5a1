/*
 * Checks the values that the theme hands out: sizes and fonts by platform and density, textures
 * from the atlas, and the style for a kind, name and set of traits. Platform facts are set before
 * a theme is built, since its sizes are settled from them. Most style tests read the shared
 * instance through one helper, then ask the style for its face or text format in a given state.
 */
#include "frontend/theme/KelvoTheme.h"
#include "frontend/theme/kit/KitStyleNames.h"
#include "support/RunFixture.h"

#include <array>

namespace kelvo {
namespace {

using testing::ElementsAre;

/// The density is of the screen's own pixels, of which a layout pixel takes `ratio` on a side.
void runOn(OperatingSystem system, double dpi, double ratio = 1)
{
    platformFacts().operatingSystem = system;
    platformFacts().screenDPI = dpi;
    platformFacts().devicePixelRatio = ratio;
}

/// The name of the texture that a skin shows; empty for a quad and for nothing.
std::string textureOf(const Skin& skin, Kit::State state)
{
    const SkinFace face = skin.faceFor(state);
    const auto* texture = std::get_if<SkinTexture>(&face);
    return texture ? texture->name.toStdString() : "";
}

class Theme : public RunFixture
{
protected:
    static Style style(Kit::Kind kind, const QString& name = {}, int traits = 0)
    {
        return KelvoTheme::getInstance().style(kind, name, traits);
    }
};

TEST_F(Theme, SizesAndFontsFollowThePlatformAndItsWholeDpi)
{
    // On phones the density is divided by the pixel ratio: 529.8 / 2 and 264.9 must give the same
    // sizes, as must 1320 / 2.75 and 480. The numbers fit a scale of 1 at 264 DPI: a grid of 58
    // becomes 58 × 480 / 264 = 105.45, rounded to 105. The two desktop rows are equal in spite of
    // their different densities.
    const struct
    {
        OperatingSystem system;
        double dpi;
        double ratio;
        std::array<int, 6> sizes;  // grid, control, check, wide control, border, pop-up fill
        std::array<int, 5> fonts;  // large, regular, small, medium, extra large
    } cases[] = {
        {OperatingSystem::Windows, 96, 1, {48, 30, 24, 204, 2, 1}, {23, 16, 20, 20, 23}},
        {OperatingSystem::MacOS, 220.5, 2, {48, 30, 24, 204, 2, 1}, {23, 16, 20, 20, 23}},
        {OperatingSystem::IOS, 264.9, 1, {58, 34, 42, 234, 2, 1}, {27, 20, 24, 24, 30}},
        {OperatingSystem::IOS, 529.8, 2, {58, 34, 42, 234, 2, 1}, {27, 20, 24, 24, 30}},
        {OperatingSystem::Android, 480, 1, {105, 62, 76, 425, 4, 2}, {49, 36, 44, 44, 55}},
        {OperatingSystem::Android, 1320, 2.75, {105, 62, 76, 425, 4, 2}, {49, 36, 44, 44, 55}},
        {OperatingSystem::Unknown, 326, 1, {72, 42, 52, 290, 2, 1}, {33, 25, 30, 30, 37}},
    };
    for (const auto& [system, dpi, ratio, sizes, fonts] : cases) {
        SCOPED_TRACE(testing::Message() << dpi << " DPI, " << ratio << " device pixels to a layout pixel");
        runOn(system, dpi, ratio);
        const KelvoTheme theme;
        EXPECT_THAT(sizes, ElementsAre(theme.gridSize, theme.controlSize, theme.checkSize, theme.wideControlSize,
                                       theme.borderSize, theme.popUpFillSize));
        EXPECT_THAT(fonts, ElementsAre(theme.largeFontSize, theme.regularFontSize, theme.smallFontSize,
                                       theme.mediumFontSize, theme.extraLargeFontSize));
        // The static scale must match the theme just built, because code without a theme object at
        // hand reads it.
        EXPECT_EQ(BaseKelvoTheme::screenScale(), theme.scale);
    }
}

TEST_F(Theme, TheScaleIsSharedAndCanBeSwitchedOff)
{
    // The fraction is dropped before dividing: 528 / 264 is exactly 2, while 528.7 or a rounded
    // 529 would give slightly more.
    runOn(OperatingSystem::Android, 528.7);
    EXPECT_EQ(KelvoTheme().scale, 2);
    // The temporary theme is already gone here, so the scale must outlive the object that set it.
    // It is read before the unscaled theme is built.
    EXPECT_EQ(CustomKelvoTheme::scaler(21), 42);
    EXPECT_EQ(KelvoTheme(false).scale, 1);
}

TEST_F(Theme, EveryTextureIsInTheAtlas)
{
    const auto& theme = KelvoTheme::getInstance();
    // The names that ThemeTextures looks up while it is built pass through this function, so a
    // missing one is reported by name. The empty texture returned is enough, as the probe itself
    // is not used afterwards.
    const ThemeTextures probe{.find = [&](const QString& name) {
        EXPECT_FALSE(theme.atlas->getTexture(name).region.isEmpty()) << name.toStdString();
        return SkinTexture{};
    }};
    // These two textures are members of the theme and not of its ThemeTextures, so the probe
    // doesn't cover them.
    EXPECT_FALSE(theme.blueButtonUpSkinTexture.region.isEmpty());
    EXPECT_FALSE(theme.blueButtonDownSkinTexture.region.isEmpty());
    // The tab's texture is a part of its atlas entry: it starts one pixel in from the left and is
    // 22 by 44 in size.
    EXPECT_EQ(theme.textures.tabUpSkinTexture.region,
              QRectF(theme.atlas->getTexture(u"tab-up-skin"_s).region.topLeft() + QPointF(1, 0), QSizeF(22, 44)));
}

TEST_F(Theme, EveryRegistrationHasAKeyOfItsOwnAndNamesOnlyRegisteredParts)
{
    const auto registrations = KelvoTheme::getInstance().registrations();
    // The count is exact, 146 in total, so it has to be changed together with the registrations.
    EXPECT_EQ(registrations.size(), 124 + 22);

    // The list starts with an empty name so that a style may leave a part unnamed. Names are
    // gathered before any style is checked, since a style can refer to one registered later. The
    // kind is ignored: a part's name passes if it is registered for any kind.
    QStringList names{QString()};
    for (const auto& [kind, name] : registrations)
        names.append(name);
    for (const auto& [kind, name] : registrations) {
        // Traits can change which parts a style names, so both directions are looked up.
        for (const int traits : {0, int{Kit::Vertical}}) {
            const Style look = style(kind, name, traits);
            const QStringList parts{
                look.labelStyleName,        look.iconLabelStyleName,    look.accessoryLabelStyleName,
                look.textEditorStyleName,   look.buttonStyleName,       look.thumbStyleName,
                look.minimumTrackStyleName, look.maximumTrackStyleName, look.itemRendererStyleName,
                look.headerStyleName,       look.footerStyleName,       look.listStyleName};
            for (const QString& part : parts)
                EXPECT_TRUE(names.contains(part)) << part.toStdString();
        }
    }
}

TEST_F(Theme, SkinsFollowTheControlsState)
{
    // The rows pin down fallbacks as well as direct matches: an unknown name gets the default
    // style, a plain button ignores being selected, and a quiet button has no texture until it is
    // pressed. An empty expected name stands for that last case.
    const struct
    {
        Kit::Kind kind;
        QString name;
        Kit::State state;
        std::string texture;
    } cases[] = {
        {Kit::Button, {}, Kit::UpAndSelected, "white-button-up-skin"},
        {Kit::Button, u"no such style"_s, Kit::Down, "white-button-down-skin"},
        {Kit::ToggleButton, {}, Kit::HoverAndSelected, "red-button-up-skin"},
        {Kit::ToggleButton, {}, Kit::DisabledAndSelected, "toggle-button-selected-disabled-skin"},
        {Kit::ToggleButton, KelvoTheme::BUTTON_STYLE_BLUE, Kit::UpAndSelected, "blue-button-down-skin"},
        {Kit::ToggleButton, Kit::DANGER_BUTTON, Kit::UpAndSelected, "danger-button-up-skin"},
        {Kit::ToggleButton, Kit::BUTTON_GROUP_BUTTON, Kit::UpAndSelected, "toggle-button-selected-up-skin"},
        {Kit::Button, Kit::QUIET_BUTTON, Kit::Up, ""},
        {Kit::Button, Kit::QUIET_BUTTON, Kit::Down, "button-down-skin"},
        {Kit::ListItemRenderer, Kit::CHECK_ITEM_RENDERER, Kit::UpAndSelected, "item-renderer-up-skin"},
        {Kit::TextInput, {}, Kit::Disabled, "background-inset-disabled-skin"},
        {Kit::TextArea, {}, Kit::Disabled, "background-disabled-skin"},
        {Kit::TextArea, {}, Kit::Invalid, "background-inset-danger-skin"},
    };
    for (const auto& [kind, name, state, texture] : cases)
        EXPECT_EQ(textureOf(style(kind, name).skin, state), texture) << name.toStdString();

    EXPECT_EQ(textureOf(style(Kit::Radio).icon, Kit::Down), "check-down-icon");
}

TEST_F(Theme, TheAppsReplacementsReachIntoBaseFunctionsThatCallThem)
{
    // This style is asked for by name, but its skin has to be the app's white button and not the
    // base theme's.
    const Style alertButton = style(Kit::Button, KelvoTheme::THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
    EXPECT_EQ(textureOf(alertButton.skin, Kit::Up), "white-button-up-skin");
    EXPECT_EQ(alertButton.minWidth, 60);
    EXPECT_EQ(alertButton.paddingTop, 7.5);
    EXPECT_EQ(textureOf(style(Kit::Button, Kit::NUMERIC_STEPPER_INCREMENT_BUTTON).skin, Kit::Up),
              "white-button-up-skin");
    EXPECT_EQ(style(Kit::TextCallout).paddingLeft, 1);

    // The error callouts build on the base's callout, which the app's does not touch.
    EXPECT_EQ(style(Kit::TextCallout, Kit::TEXT_INPUT_ERROR_CALLOUT).paddingLeft, 24);
    EXPECT_FALSE(style(Kit::Button, Kit::PICKER_LIST_BUTTON).icon.isSet());
    // Two names may lead to one look; the comparison covers the whole style, not just the skin.
    EXPECT_EQ(style(Kit::Button, KelvoTheme::BUTTON_STYLE_WHITE_WITH_BLUE_BORDER),
              style(Kit::Button, KelvoTheme::BUTTON_STYLE_WHITE));
}

TEST_F(Theme, AStatesOwnTextFormatGoesBeforeTheDisabledAndThatBeforeTheSelected)
{
    const auto& theme = KelvoTheme::getInstance();
    const Style quietToggle = theme.labelStyle(style(Kit::ToggleButton, Kit::QUIET_BUTTON));
    // Disabled and selected hold at once, so several formats could apply. The quiet toggle yields
    // the dark one, whereas the tab below falls back to the general disabled format and not to a
    // selected one.
    EXPECT_EQ(quietToggle.formatFor(Kit::DisabledAndSelected), theme.darkUIDisabledElementFormat);

    const Style tab = theme.labelStyle(style(Kit::ToggleButton, Kit::TAB));
    EXPECT_EQ(tab.formatFor(Kit::DisabledAndSelected), theme.lightUIDisabledElementFormat);
}

TEST_F(Theme, DirectionAndAnExistingLayoutAreRespected)
{
    EXPECT_EQ(style(Kit::ProgressBar).skin.size, QSizeF(204, 12));
    // Turning the control swaps width and height, so 204 by 12 becomes 12 by 204.
    EXPECT_EQ(style(Kit::ProgressBar, {}, Kit::Vertical).skin.size, QSizeF(12, 204));
    EXPECT_EQ(style(Kit::SeekSlider, {}, Kit::Vertical).minWidth, style(Kit::SeekSlider).minHeight);

    EXPECT_TRUE(style(Kit::LayoutGroup, Kit::TOOLBAR).layout);
    // A container that reports a layout of its own gets none from the style, which would otherwise
    // replace it.
    EXPECT_FALSE(style(Kit::ScrollContainer, Kit::TOOLBAR, Kit::HasLayout).layout);
}

}  // namespace
}  // namespace kelvo
