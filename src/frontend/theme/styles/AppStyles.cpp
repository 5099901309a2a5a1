// The style functions of the app's own look.

#include "frontend/theme/CustomKelvoTheme.h"
#include "frontend/theme/kit/Kit.h"

namespace kelvo {

// Assigning a whole TextFormats also empties its selected and per-state formats. formatFor() then
// gives the disabled format in the disabled states and the normal one otherwise, so selection
// alone does not change the text. The other label functions here that assign a normal and a
// disabled format work the same way.
void CustomKelvoTheme::setLargeItalicBlackLabelStyle(Style& style) const
{
    style.text = {.normal = largeItalicBlackFontFormat, .disabled = disabledLargeIItalicFontFormat};
}

void CustomKelvoTheme::setLargeItalicBlueLabelStyle(Style& style) const
{
    style.text = {.normal = largeItalicBlueFontFormat, .disabled = disabledLargeIItalicFontFormat};
    // Set here because the text formats carry no alignment; the black variant leaves the alignment
    // as it came.
    style.horizontalAlign = Qt::AlignHCenter;
}

void CustomKelvoTheme::setLargeItalicRedLabelStyle(Style& style) const
{
    style.text = {.normal = largeItalicRedFontFormat, .disabled = disabledLargeIItalicFontFormat};
    style.horizontalAlign = Qt::AlignHCenter;
}

void CustomKelvoTheme::setLargeItalicWhiteLabelStyle(Style& style) const
{
    style.text = {.normal = largeItalicWhiteFontFormat, .disabled = disabledLargeIItalicFontFormat};
    style.horizontalAlign = Qt::AlignHCenter;
}

void CustomKelvoTheme::setRegularItalicBlueLabelStyle(Style& style) const
{
    style.text = {.normal = regularItalicBlueFontFormat, .disabled = disabledRegularItalicFontFormat};
}

void CustomKelvoTheme::setRegularItalicBlackLabelStyle(Style& style) const
{
    style.text = {.normal = regularItalicBlackFontFormat, .disabled = disabledRegularItalicFontFormat};
}

void CustomKelvoTheme::setRegularItalicGreyLabelStyle(Style& style) const
{
    style.text = {.normal = regularItalicGreyFontFormat, .disabled = disabledRegularItalicFontFormat};
}

void CustomKelvoTheme::setRegularItalicWhiteLabelStyle(Style& style) const
{
    style.text = {.normal = regularItalicWhiteFontFormat, .disabled = disabledRegularItalicFontFormat};
}

void CustomKelvoTheme::setMediumItalicBlackLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicBlackFontFormat, .disabled = disabledMediumItalicFontFormat};
}

// Differs from setMediumItalicBlackLabelStyle() in the alignment alone, so a change to the formats
// of one probably belongs in both.
void CustomKelvoTheme::setMediumItalicBlackCenterLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicBlackFontFormat, .disabled = disabledMediumItalicFontFormat};
    style.horizontalAlign = Qt::AlignHCenter;
}

void CustomKelvoTheme::setMediumItalicBlueLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicBlueFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setMediumItalicWhiteLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicWhiteFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setMediumItalicGreyLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicGreyFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setExtraLargeNormalWhiteLabelStyle(Style& style) const
{
    style.text = {.normal = extraLargeNormalWhiteFontFormat, .disabled = disabledextraLargeNormalFontFormat};
}

void CustomKelvoTheme::setRegularNormalWhiteLabelStyle(Style& style) const
{
    style.text = {.normal = regularNormalWhiteFontFormat, .disabled = disabledRegularNormalFontFormat};
    // Names the left edge outright, so the result does not depend on the alignment the style
    // arrived with.
    style.horizontalAlign = Qt::AlignLeft;
}

void CustomKelvoTheme::setRegularNormalBlackBoldStyle(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

// The skin has to come first, because buttonSkin() returns a whole new Skin that would wipe out
// the faces added for toggles. No label style name is set, so the one the style arrived with
// stays.
void CustomKelvoTheme::setButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.whiteButtonUpSkinTexture, textures.whiteButtonDownSkinTexture);
    // Has an effect for toggles alone: a selected one turns from the white face to the red one,
    // while a plain button keeps just the white pair.
    addToggleFaces(style, textures.redButtonUpSkinTexture);
    setBaseButtonStyles(style);
}

void CustomKelvoTheme::setButtonLabelStyles(Style& style) const
{
    style.text = {.normal = mediumItalicBlueFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setTextInputPromptStyles(Style& style) const
{
    style.text = {.normal = regularItalicLightGreyFontFormat, .disabled = disabledRegularItalicFontFormat};
}

// Builds its two formats on each call from the font description and mediumFontSize, where the
// prompt takes ready-made ones. TextFormat::of() keeps the size at one pixel or more.
void CustomKelvoTheme::setTextInputTextEditorStyles(Style& style) const
{
    style.text = {.normal = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_GREY),
                  .disabled = TextFormat::of(italicFontDescription, mediumFontSize, TEXT_COLOR_DISABLED)};
}

void CustomKelvoTheme::setTextAreaTextEditorStyles(Style& style) const
{
    style.text = {.normal = textAreaTextFormat, .disabled = scrollTextDisabledTextFormat};
    style.setPadding(smallGutterSize);
}

void CustomKelvoTheme::setPickerListStyles(Style& style) const
{
    layOutPickerList(style, customPickerListSpinnerListFactory());
}

void CustomKelvoTheme::setPopUpHeaderStyles(Style& style) const
{
    // The base version runs first, so that the label style name and the alignment below take the
    // place of whatever it sets for them.
    BaseKelvoTheme::setPopUpHeaderStyles(style);
    style.labelStyleName = BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE;
    style.horizontalAlign = Qt::AlignLeft;
}

void CustomKelvoTheme::setSpinnerListItemRendererLabelStyles(Style& style) const
{
    style.text = {.normal = mediumItalicBlackFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setPickerListPopUpListStyles(Style& style) const
{
    layOutPickerListPopUpList(style, 0);
}

void CustomKelvoTheme::setPickerListButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.whiteButtonUpSkinTexture, textures.whiteButtonDownSkinTexture);
    // The selected states get the down face as entries of their own, without addToggleFaces() and
    // without asking for the Toggles trait. A selected button thus looks pressed whether the
    // pointer is on it or not. DisabledAndSelected gets no entry here. The loop must follow the
    // skin assignment, which replaces the state map.
    for (const Kit::State state : {Kit::DownAndSelected, Kit::UpAndSelected, Kit::HoverAndSelected})
        style.skin.states[state] = textures.whiteButtonDownSkinTexture;
    // Leads to the label style that sets right alignment and fills the owner's width.
    style.labelStyleName = BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE_ALIGN_RIGHT;
    setBaseButtonStyles(style);
}

void CustomKelvoTheme::setWhiteButtonStyle(Style& style) const
{
    skinNamedButton(style, textures.whiteButtonUpSkinTexture, textures.whiteButtonDownSkinTexture,
                    BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE);
}

// Takes its faces from members of the theme itself, not from the textures object that the white
// buttons use.
void CustomKelvoTheme::setBlueButtonStyle(Style& style) const
{
    skinNamedButton(style, blueButtonUpSkinTexture, blueButtonDownSkinTexture, BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE);
}

// Passes the same arguments as setWhiteButtonStyle(), so the two style names give the same look
// until one of them is changed.
void CustomKelvoTheme::setBlueBorderButtonStyle(Style& style) const
{
    skinNamedButton(style, textures.whiteButtonUpSkinTexture, textures.whiteButtonDownSkinTexture,
                    BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE);
}

void CustomKelvoTheme::setWhiteButtonLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicBlueFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setWhiteButtonLabelAlignRightStyle(Style& style) const
{
    style.text = {.normal = mediumItalicBlueFontFormat, .disabled = disabledMediumItalicFontFormat};
    style.horizontalAlign = Qt::AlignRight;
    // A label just as wide as its text would leave no spare room for the right alignment to act
    // in.
    style.fillsOwnerWidth = true;
}

void CustomKelvoTheme::setBlueButtonLabelStyle(Style& style) const
{
    style.text = {.normal = mediumItalicWhiteFontFormat, .disabled = disabledMediumItalicFontFormat};
}

void CustomKelvoTheme::setCalloutStyles(Style& style) const
{
    skinCallout(style);
    // Set after skinCallout(), so this padding stands over any that the call may set.
    style.setPadding(scale);
}

// Shared by the named button styles above. The down texture also serves as the selected face of a
// toggle: a selected blue toggle shows blueButtonDownSkinTexture. The disabled faces are not
// parameters, as buttonSkin() and addToggleFaces() take them from the shared textures. The skin
// must be assigned before the toggle faces are added, or they would be lost.
void CustomKelvoTheme::skinNamedButton(Style& style, const SkinTexture& up, const SkinTexture& down,
                                       const QString& labelStyleName) const
{
    style.skin = buttonSkin(up, down);
    addToggleFaces(style, down);
    style.labelStyleName = labelStyleName;
    setBaseButtonStyles(style);
}

}  // namespace kelvo
