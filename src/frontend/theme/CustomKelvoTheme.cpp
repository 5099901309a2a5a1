/*
 * Fills in the fonts, text formats, button textures and named styles that this theme adds to the
 * base theme. Each initialize step is an override that also runs the base version, and the order
 * within a step matters, because later lines read what the base or earlier lines have set. The
 * style table ties the names that controls ask for to the setters that answer them. The scale is
 * kept apart from the theme object, in the run's scope, so that static callers can reach it.
 */
#include "frontend/theme/CustomKelvoTheme.h"

#include "frontend/theme/kit/Kit.h"
#include "platform/RunScope.h"

namespace kelvo {
namespace {

// A type of its own gives the scale its own entry in RunScope, so reading it does not need a theme
// object.
struct GlobalScale
{
    qreal value = 1;
};

}  // namespace

// Does not call initialize: a virtual call made here would not reach the overrides of a derived
// class. The most derived theme calls it from its own constructor, as KelvoTheme does.
CustomKelvoTheme::CustomKelvoTheme(bool scaleToDPI) : BaseKelvoTheme(scaleToDPI) {}

qreal CustomKelvoTheme::GLOBAL_SCALE()
{
    return RunScope::instance<GlobalScale>().value;
}

qreal CustomKelvoTheme::scaler(qreal length)
{
    // With a scale of 1.5, a length of 10 gives 15. Before the theme has set its scale the length
    // comes back unchanged, so a result computed early and stored stays unscaled.
    return length * GLOBAL_SCALE();
}

void CustomKelvoTheme::initializeTextures()
{
    // The atlas is dereferenced below, so it must be set before this step runs. KelvoTheme creates
    // it ahead of the rest of its initialisation.
    BaseKelvoTheme::initializeTextures();
    blueButtonUpSkinTexture = atlas->getTexture(u"blue-button-up-skin"_s);
    blueButtonDownSkinTexture = atlas->getTexture(u"blue-button-down-skin"_s);
}

void CustomKelvoTheme::initialize()
{
    BaseKelvoTheme::initialize();
    // Comes last, so a derived theme's hook runs after the base theme's initialisation has
    // returned.
    loadCustomTextures();
}

void CustomKelvoTheme::initializeScale()
{
    BaseKelvoTheme::initializeScale();
    // Read after the base step, so that the value shared with GLOBAL_SCALE and scaler is the one
    // the base leaves in the theme.
    RunScope::instance<GlobalScale>().value = scale;
}

void CustomKelvoTheme::initializeFonts()
{
    // These sizes are assigned before the base step below, so they are already in place while it
    // sets up its own fonts.
    FONT_SIZE_LARGE = isDesktop ? 23 : 27;
    FONT_SIZE_REGULAR = isDesktop ? 16 : 20;
    FONT_SIZE_SMALL = isDesktop ? 20 : 24;
    // These two sizes belong to this class, so they are scaled here. The large and regular sizes
    // used further down are not assigned in this method and come from the base.
    mediumFontSize = scaled(isDesktop ? 20 : 24);
    extraLargeFontSize = scaled(isDesktop ? 23 : 30);

    BaseKelvoTheme::initializeFonts();

    // Both fonts have to exist before the formats below, each of which combines a font, a size and
    // a colour.
    italicFontDescription = embeddedFont(FONT_NAME_ARIAL_ITALIC);
    normalFontDescription = embeddedFont(FONT_NAME_ARIAL);

    largeItalicBlackFontFormat = TextFormat::of(italicFontDescription, largeFontSize, TEXT_COLOR_DARK);
    largeItalicBlueFontFormat = TextFormat::of(italicFontDescription, largeFontSize, TEXT_COLOR_BLUE);
    largeItalicRedFontFormat = TextFormat::of(italicFontDescription, largeFontSize, TEXT_COLOR_RED);
    largeItalicWhiteFontFormat = TextFormat::of(italicFontDescription, largeFontSize, TEXT_COLOR_WHITE);
    disabledLargeIItalicFontFormat = TextFormat::of(italicFontDescription, largeFontSize, TEXT_COLOR_DISABLED);
    regularItalicBlueFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_BLUE);
    regularItalicBlackFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_DARK);
    regularItalicGreyFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_GREY);
    regularItalicLightGreyFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_LIGHTGREY);
    regularItalicWhiteFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_WHITE);
    disabledRegularItalicFontFormat = TextFormat::of(italicFontDescription, regularFontSize, TEXT_COLOR_DISABLED);
    mediumItalicBlackFontFormat = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_DARK);
    mediumItalicBlueFontFormat = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_BLUE);
    mediumItalicWhiteFontFormat = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_WHITE);
    mediumItalicGreyFontFormat = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_GREY);
    disabledMediumItalicFontFormat = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_DISABLED);
    extraLargeNormalWhiteFontFormat = TextFormat::of(normalFontDescription, extraLargeFontSize, TEXT_COLOR_WHITE);
    disabledextraLargeNormalFontFormat = TextFormat::of(normalFontDescription, extraLargeFontSize, TEXT_COLOR_DISABLED);
    regularNormalWhiteFontFormat = TextFormat::of(normalFontDescription, regularFontSize, TEXT_COLOR_WHITE);
    disabledRegularNormalFontFormat = TextFormat::of(normalFontDescription, regularFontSize, TEXT_COLOR_DISABLED);

    // Text areas use the upright font in blue, unlike the italic used for most formats above.
    textAreaTextFormat = TextFormat::of(normalFontDescription, regularFontSize, TEXT_COLOR_BLUE);
    scrollTextDisabledTextFormat = TextFormat::of(normalFontDescription, regularFontSize, TEXT_COLOR_DISABLED);
}

void CustomKelvoTheme::initializeStyleProviders()
{
    BaseKelvoTheme::initializeStyleProviders();

    using Self = CustomKelvoTheme;
    // Each row holds the kind of control, the style name and the setter for it. The setters are
    // virtual, so calling one through its pointer reaches a derived theme's override without a
    // change to this table. A new named style needs a row here as well as its constant and setter
    // in the header. Text inside buttons is registered for TextRenderer, not Label, so a label
    // that asks for one of those names does not match these rows.
    registerStyles<Self>({
        {Kit::Label, TEXT_STYLE_LARGE_ITALIC_BLACK, &Self::setLargeItalicBlackLabelStyle},
        {Kit::Label, TEXT_STYLE_LARGE_ITALIC_BLUE, &Self::setLargeItalicBlueLabelStyle},
        {Kit::Label, TEXT_STYLE_LARGE_ITALIC_RED, &Self::setLargeItalicRedLabelStyle},
        {Kit::Label, TEXT_STYLE_LARGE_ITALIC_WHITE, &Self::setLargeItalicWhiteLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_ITALIC_BLUE, &Self::setRegularItalicBlueLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_ITALIC_BLACK, &Self::setRegularItalicBlackLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_ITALIC_GREY, &Self::setRegularItalicGreyLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_ITALIC_WHITE, &Self::setRegularItalicWhiteLabelStyle},
        {Kit::Label, TEXT_STYLE_MEDIUM_ITALIC_BLACK, &Self::setMediumItalicBlackLabelStyle},
        {Kit::Label, TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER, &Self::setMediumItalicBlackCenterLabelStyle},
        {Kit::Label, TEXT_STYLE_MEDIUM_ITALIC_BLUE, &Self::setMediumItalicBlueLabelStyle},
        {Kit::Label, TEXT_STYLE_MEDIUM_ITALIC_WHITE, &Self::setMediumItalicWhiteLabelStyle},
        {Kit::Label, TEXT_STYLE_MEDIUM_ITALIC_GREY, &Self::setMediumItalicGreyLabelStyle},
        {Kit::Label, TEXT_STYLE_EXTRALARGE_NORMAL_WHITE, &Self::setExtraLargeNormalWhiteLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_NORMAL_WHITE, &Self::setRegularNormalWhiteLabelStyle},
        {Kit::Label, TEXT_STYLE_REGULAR_NORMAL_BLACK_BOLD, &Self::setRegularNormalBlackBoldStyle},

        {Kit::Button, BUTTON_STYLE_WHITE, &Self::setWhiteButtonStyle},
        {Kit::Button, BUTTON_STYLE_BLUE, &Self::setBlueButtonStyle},
        {Kit::Button, BUTTON_STYLE_WHITE_WITH_BLUE_BORDER, &Self::setBlueBorderButtonStyle},

        {Kit::TextRenderer, BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE, &Self::setWhiteButtonLabelStyle},
        {Kit::TextRenderer, BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE_ALIGN_RIGHT,
         &Self::setWhiteButtonLabelAlignRightStyle},
        {Kit::TextRenderer, BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE, &Self::setBlueButtonLabelStyle},
    });
}

}  // namespace kelvo
