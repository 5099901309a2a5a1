// The base theme's styles of buttons, toggles, sliders and media controls.

#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/kit/KitStyleNames.h"

#include <cmath>

namespace kelvo {

// Fills the style map for these kinds. A later registration with the same kind and name replaces
// the earlier function. A toggle needs no row for a named button style, since the lookup falls
// back to the Button row of that name; the reverse does not hold, so a plain Button named TAB gets
// the default button look. A label style name set by a function below needs a TextRenderer row
// with the same name, or the label falls back to the default text style, if one is registered.
void BaseKelvoTheme::registerButtonStyles()
{
    using Self = BaseKelvoTheme;
    registerStyles<Self>({
        {Kit::Button, {}, &Self::setButtonStyles},
        {Kit::Button, Kit::CALL_TO_ACTION_BUTTON, &Self::setCallToActionButtonStyles},
        {Kit::Button, Kit::QUIET_BUTTON, &Self::setQuietButtonStyles},
        {Kit::Button, Kit::DANGER_BUTTON, &Self::setDangerButtonStyles},
        {Kit::Button, Kit::BACK_BUTTON, &Self::setBackButtonStyles},
        {Kit::Button, Kit::FORWARD_BUTTON, &Self::setForwardButtonStyles},
        {Kit::TextRenderer, Kit::BUTTON_LABEL, &Self::setButtonLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_QUIET_BUTTON_LABEL, &Self::setQuietButtonLabelStyles},

        {Kit::ButtonGroup, {}, &Self::setButtonGroupStyles},
        {Kit::Button, Kit::BUTTON_GROUP_BUTTON, &Self::setButtonGroupButtonStyles},
        {Kit::ToggleButton, Kit::BUTTON_GROUP_BUTTON, &Self::setButtonGroupButtonStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_BUTTON_GROUP_BUTTON_LABEL, &Self::setButtonGroupButtonLabelStyles},

        {Kit::Check, {}, &Self::setCheckStyles},
        {Kit::TextRenderer, Kit::CHECK_LABEL, &Self::setCheckLabelStyles},
        {Kit::Radio, {}, &Self::setRadioStyles},
        {Kit::TextRenderer, Kit::RADIO_LABEL, &Self::setRadioLabelStyles},

        {Kit::Slider, {}, &Self::setSliderStyles},
        {Kit::Button, Kit::SLIDER_THUMB, &Self::setSimpleButtonStyles},
        {Kit::Button, THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, &Self::setHorizontalSliderMinimumTrackStyles},
        {Kit::Button, THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, &Self::setHorizontalSliderMaximumTrackStyles},
        {Kit::Button, THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, &Self::setVerticalSliderMinimumTrackStyles},
        {Kit::Button, THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, &Self::setVerticalSliderMaximumTrackStyles},

        {Kit::TabBar, {}, &Self::setTabBarStyles},
        {Kit::ToggleButton, Kit::TAB, &Self::setTabStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_TAB_LABEL, &Self::setTabLabelStyles},

        {Kit::ToggleButton, {}, &Self::setButtonStyles},
        {Kit::ToggleButton, Kit::QUIET_BUTTON, &Self::setQuietButtonStyles},

        {Kit::ToggleSwitch, {}, &Self::setToggleSwitchStyles},
        {Kit::Button, Kit::TOGGLE_SWITCH_THUMB, &Self::setSimpleButtonStyles},
        {Kit::ToggleButton, Kit::TOGGLE_SWITCH_THUMB, &Self::setSimpleButtonStyles},
        {Kit::Button, Kit::TOGGLE_SWITCH_ON_TRACK, &Self::setToggleSwitchTrackStyles},
        {Kit::TextRenderer, Kit::TOGGLE_SWITCH_OFF_LABEL, &Self::setToggleSwitchOffLabelStyles},
        {Kit::TextRenderer, Kit::TOGGLE_SWITCH_ON_LABEL, &Self::setToggleSwitchOnLabelStyles},

        {Kit::PlayPauseToggleButton, {}, &Self::setPlayPauseToggleButtonStyles},
        {Kit::PlayPauseToggleButton, Kit::OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON,
         &Self::setOverlayPlayPauseToggleButtonStyles},
        {Kit::FullScreenToggleButton, {}, &Self::setFullScreenToggleButtonStyles},
        {Kit::MuteToggleButton, {}, &Self::setMuteToggleButtonStyles},

        {Kit::SeekSlider, {}, &Self::setSeekSliderStyles},
        {Kit::Button, Kit::SEEK_SLIDER_THUMB, &Self::setSeekSliderThumbStyles},
        {Kit::Button, Kit::SEEK_SLIDER_MINIMUM_TRACK, &Self::setSeekSliderMinimumTrackStyles},
        {Kit::Button, Kit::SEEK_SLIDER_MAXIMUM_TRACK, &Self::setSeekSliderMaximumTrackStyles},

        {Kit::VolumeSlider, {}, &Self::setVolumeSliderStyles},
        {Kit::Button, Kit::VOLUME_SLIDER_THUMB, &Self::setVolumeSliderThumbStyles},
        {Kit::Button, Kit::VOLUME_SLIDER_MINIMUM_TRACK, &Self::setVolumeSliderMinimumTrackStyles},
        {Kit::Button, Kit::VOLUME_SLIDER_MAXIMUM_TRACK, &Self::setVolumeSliderMaximumTrackStyles},
    });
}

// Returns a complete Skin, so assigning it discards the faces, grid and size a style had before;
// callers make their changes afterwards. Down and Disabled get faces of their own, while Hover and
// the selected states get no entry here. The disabled face is the same for whichever up and down
// textures are passed.
Skin BaseKelvoTheme::buttonSkin(const SkinTexture& up, const SkinTexture& down) const
{
    return {.defaultFace = up,
            .states = {{Kit::Down, down}, {Kit::Disabled, textures.buttonDisabledSkinTexture}},
            .scale9Grid = BUTTON_SCALE9_GRID,
            .size = square(controlSize)};
}

// Call it after the skin is assigned, because it adds to the existing skin. Without the Toggles
// trait it does nothing, so functions shared by Button and ToggleButton can call it without a
// check of their own.
void BaseKelvoTheme::addToggleFaces(Style& style, const SkinTexture& selected) const
{
    if (style.has(Kit::Toggles)) {
        style.skin.selectedFace = selected;
        // Disabled has an entry from buttonSkin(), but that one belongs to the unselected control;
        // a toggle that is both disabled and selected needs its own face.
        style.skin.states[Kit::DisabledAndSelected] = textures.buttonSelectedDisabledSkinTexture;
    }
}

void BaseKelvoTheme::sizeAsSmallControl(Style& style) const
{
    style.setMinSize(controlSize);
    // The touch size is kept apart from the drawn minimum, so a control can be drawn at
    // controlSize and still take touches over an area based on gridSize.
    style.setMinTouchSize(gridSize);
}

// Run it after the skin is assigned: it replaces the controlSize square that buttonSkin() sets
// with one of gridSize, and it gives a size to skins built without one, such as that of a tab.
void BaseKelvoTheme::layOutAsLargeButton(Style& style) const
{
    style.skin.size = square(gridSize);
    style.setPadding(smallGutterSize, gutterSize);
    style.setGap(smallGutterSize);
    style.setMinSize(gridSize);
    style.setMinTouchSize(gridSize);
}

// Tracks are registered as buttons, so the label is switched off here. The skin is replaced first
// and the disabled face added after it, as the other order would lose that face.
void BaseKelvoTheme::skinTrack(Style& style, const QSizeF& size) const
{
    style.skin = Skin::image(textures.backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, size);
    style.skin.states[Kit::Disabled] = textures.backgroundDisabledSkinTexture;
    style.hasLabel = false;
}

// Puts the look into the icon and leaves the skin as it came. The first pair of textures is for
// the unselected button, the second for the selected one. With the play and pause textures, an
// unselected button shows play, a selected one pause, and DownAndSelected the pressed pause.
// Disabled gets no icon of its own.
void BaseKelvoTheme::skinMediaButton(Style& style, const SkinTexture& up, const SkinTexture& down,
                                     const SkinTexture& selectedUp, const SkinTexture& selectedDown) const
{
    style.icon = {.defaultFace = up,
                  .selectedFace = selectedUp,
                  .states = {{Kit::Down, down}, {Kit::DownAndSelected, selectedDown}}};
    style.hasLabel = false;
    sizeAsSmallControl(style);
}

void BaseKelvoTheme::skinMediaTrack(Style& style, const Skin& skin) const
{
    style.skin = skin;
    style.hasLabel = false;
    // Seek tracks are drawn just smallControlSize high, so the touch height is set separately,
    // from gridSize.
    style.minTouchHeight = gridSize;
}

void BaseKelvoTheme::setScrollerStyles(Style& style) const
{
    style.scrollBarKind = scrollBarFactory();
}

// Serves as the thumb of sliders and toggle switches. It is also registered for a ToggleButton
// thumb, yet adds no selected face, so selection gives the thumb no look of its own.
void BaseKelvoTheme::setSimpleButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonUpSkinTexture, textures.buttonDownSkinTexture);
    style.hasLabel = false;
    sizeAsSmallControl(style);
}

// Sets padding, gap and minimum sizes but leaves skin and label style name alone, so it can follow
// any skin. Callers that want a different padding on one side must set it after this call.
void BaseKelvoTheme::setBaseButtonStyles(Style& style) const
{
    // Dividing by 2.0 keeps the half pixel even for a whole-number size: 9 gives 4.5, where
    // integer division would give 4.
    style.setPadding(smallControlGutterSize / 2.0, smallGutterSize);
    style.setGap(smallControlGutterSize / 2.0);
    sizeAsSmallControl(style);
}

// The default for both Button and ToggleButton; the Toggles trait in the style decides whether the
// selected faces are added.
void BaseKelvoTheme::setButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonUpSkinTexture, textures.buttonDownSkinTexture);
    addToggleFaces(style, textures.buttonSelectedUpSkinTexture);
    setBaseButtonStyles(style);
}

void BaseKelvoTheme::setButtonLabelStyles(Style& style) const
{
    style.text = {.normal = darkUIElementFormat, .disabled = darkUIDisabledElementFormat};
}

// Adds no toggle faces. A toggle with this style name still arrives here through the fallback to
// Button, and then has no separate selected face.
void BaseKelvoTheme::setCallToActionButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonCallToActionUpSkinTexture, textures.buttonCallToActionDownSkinTexture);
    setBaseButtonStyles(style);
}

void BaseKelvoTheme::setQuietButtonStyles(Style& style) const
{
    style.skin = buttonSkin({}, textures.buttonDownSkinTexture);
    // The empty up texture passed above is just a placeholder: the transparent colour takes its
    // place, so the button shows a background when it is pressed or disabled, or selected as a
    // toggle.
    style.skin.defaultFace = TRANSPARENT_QUAD_COLOR;
    if (style.has(Kit::Toggles))
        style.skin.selectedFace = textures.buttonSelectedUpSkinTexture;
    style.labelStyleName = THEME_STYLE_NAME_QUIET_BUTTON_LABEL;
    // Uses the full smallControlGutterSize for padding and gap, which is why
    // setBaseButtonStyles(), with its halves, is not called here.
    style.setPadding(smallControlGutterSize, smallGutterSize);
    style.setGap(smallControlGutterSize);
    sizeAsSmallControl(style);
}

// The label turns dark where the button shows a filled face, that is when pressed or selected, and
// stays light over the transparent one. The disabled format goes into the state map and not into
// the general disabled field.
void BaseKelvoTheme::setQuietButtonLabelStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat,
                  .selected = darkUIElementFormat,
                  .states = {{Kit::Down, darkUIElementFormat}, {Kit::Disabled, lightUIDisabledElementFormat}}};
    // Without this entry, formatFor() would find no state format and no general disabled one for
    // DisabledAndSelected, and would return the selected format, so a disabled toggle would have
    // the text of an enabled one. The trait is that of the owning button, which labelStyle()
    // passes on.
    if (style.has(Kit::Toggles))
        style.text.states[Kit::DisabledAndSelected] = darkUIDisabledElementFormat;
}

void BaseKelvoTheme::setDangerButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonDangerUpSkinTexture, textures.buttonDangerDownSkinTexture);
    setBaseButtonStyles(style);
}

void BaseKelvoTheme::setBackButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonBackUpSkinTexture, textures.buttonBackDownSkinTexture);
    // The disabled face and the grid from buttonSkin() belong to the ordinary button shape, so
    // both are replaced for the textures of this one. The grid has to match the texture, or the
    // wrong parts would stretch.
    style.skin.states[Kit::Disabled] = textures.buttonBackDisabledSkinTexture;
    style.skin.scale9Grid = BACK_BUTTON_SCALE9_GRID;
    setBaseButtonStyles(style);
    // Must follow setBaseButtonStyles(), which would overwrite it. With a gutterSize of 20 and a
    // smallGutterSize of 10 the left padding is 30, while the other sides keep the base values.
    style.paddingLeft = gutterSize + smallGutterSize;
}

void BaseKelvoTheme::setForwardButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonForwardUpSkinTexture, textures.buttonForwardDownSkinTexture);
    style.skin.states[Kit::Disabled] = textures.buttonForwardDisabledSkinTexture;
    style.skin.scale9Grid = FORWARD_BUTTON_SCALE9_GRID;
    setBaseButtonStyles(style);
    // Mirrors the back button: the extra room goes to the right, again after the base padding is
    // set.
    style.paddingRight = gutterSize + smallGutterSize;
}

void BaseKelvoTheme::setButtonGroupStyles(Style& style) const
{
    style.minWidth = popUpFillSize;
    style.gap = smallGutterSize;
}

void BaseKelvoTheme::setButtonGroupButtonStyles(Style& style) const
{
    style.skin = buttonSkin(textures.buttonUpSkinTexture, textures.buttonDownSkinTexture);
    addToggleFaces(style, textures.buttonSelectedUpSkinTexture);
    style.labelStyleName = THEME_STYLE_NAME_BUTTON_GROUP_BUTTON_LABEL;
    // Comes last because it enlarges the skin from controlSize to gridSize; a skin assigned after
    // it would bring back the small size.
    layOutAsLargeButton(style);
}

void BaseKelvoTheme::setButtonGroupButtonLabelStyles(Style& style) const
{
    style.text = {.normal = largeUIDarkElementFormat, .disabled = largeUIDarkDisabledElementFormat};
}

// The icon carries the whole look, and the skin is left alone. Pressed and disabled faces are
// listed once for the unselected and once for the selected box, so a disabled check still shows
// whether it is ticked.
void BaseKelvoTheme::setCheckStyles(Style& style) const
{
    style.icon = {.defaultFace = textures.checkUpIconTexture,
                  .selectedFace = textures.checkSelectedUpIconTexture,
                  .states = {{Kit::Down, textures.checkDownIconTexture},
                             {Kit::Disabled, textures.checkDisabledIconTexture},
                             {Kit::DownAndSelected, textures.checkSelectedDownIconTexture},
                             {Kit::DisabledAndSelected, textures.checkSelectedDisabledIconTexture}},
                  .scale9Grid = CHECK_SKIN_TEXTURE_REGION,
                  .size = square(checkSize)};
    style.horizontalAlign = Qt::AlignLeft;
    style.setGap(smallControlGutterSize);
    style.setMinSize(checkSize);
    style.setMinTouchSize(gridSize);
}

void BaseKelvoTheme::setCheckLabelStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

// Follows the check's scheme of faces, but gives the icon no size or grid, and takes its minimum
// size from controlSize instead of checkSize.
void BaseKelvoTheme::setRadioStyles(Style& style) const
{
    style.icon = {.defaultFace = textures.radioUpIconTexture,
                  .selectedFace = textures.radioSelectedUpIconTexture,
                  .states = {{Kit::Down, textures.radioDownIconTexture},
                             {Kit::Disabled, textures.radioDisabledIconTexture},
                             {Kit::DownAndSelected, textures.radioSelectedDownIconTexture},
                             {Kit::DisabledAndSelected, textures.radioSelectedDisabledIconTexture}}};
    style.horizontalAlign = Qt::AlignLeft;
    style.setGap(smallControlGutterSize);
    sizeAsSmallControl(style);
}

void BaseKelvoTheme::setRadioLabelStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

void BaseKelvoTheme::setTabBarStyles(Style& style) const
{
    style.distributeSizes = true;
}

// Builds its skin by hand because a tab has its own disabled faces and grid. The selected faces
// are set without a check of the trait, since the tab name is registered for ToggleButton alone.
// The size is still open until layOutAsLargeButton() sets it.
void BaseKelvoTheme::setTabStyles(Style& style) const
{
    style.skin = {.defaultFace = textures.tabUpSkinTexture,
                  .selectedFace = textures.tabSelectedUpSkinTexture,
                  .states = {{Kit::Down, textures.tabDownSkinTexture},
                             {Kit::Disabled, textures.tabDisabledSkinTexture},
                             {Kit::DisabledAndSelected, textures.tabSelectedDisabledSkinTexture}},
                  .scale9Grid = TAB_SCALE9_GRID};
    style.labelStyleName = THEME_STYLE_NAME_TAB_LABEL;
    layOutAsLargeButton(style);
}

// formatFor() asks for the disabled format before the selected one, so a tab that is both gets
// lightUIDisabledElementFormat and not the dark text of a selected tab.
void BaseKelvoTheme::setTabLabelStyles(Style& style) const
{
    style.text = {
        .normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat, .selected = darkUIElementFormat};
}

void BaseKelvoTheme::setSliderStyles(Style& style) const
{
    style.trackLayout = Style::TrackLayout::Split;
    // The tracks are controls of their own that are looked up by name, so the direction is passed
    // on through the names chosen here. The minimum is set across the slider: the width of a
    // vertical one, the height of a horizontal one.
    if (style.has(Kit::Vertical)) {
        style.minimumTrackStyleName = THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK;
        style.maximumTrackStyleName = THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK;
        style.minWidth = controlSize;
    } else {
        style.minimumTrackStyleName = THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK;
        style.maximumTrackStyleName = THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK;
        style.minHeight = controlSize;
    }
}

void BaseKelvoTheme::setHorizontalSliderMinimumTrackStyles(Style& style) const
{
    skinTrack(style, QSizeF(wideControlSize, controlSize));
}

void BaseKelvoTheme::setHorizontalSliderMaximumTrackStyles(Style& style) const
{
    skinTrack(style, QSizeF(wideControlSize, controlSize));
}

// Swaps the two lengths of the horizontal track, so that the long side runs upright.
void BaseKelvoTheme::setVerticalSliderMinimumTrackStyles(Style& style) const
{
    skinTrack(style, QSizeF(controlSize, wideControlSize));
}

void BaseKelvoTheme::setVerticalSliderMaximumTrackStyles(Style& style) const
{
    skinTrack(style, QSizeF(controlSize, wideControlSize));
}

// A single track serves both positions, which is why the on track has a row in the registration
// table and an off track has none.
void BaseKelvoTheme::setToggleSwitchStyles(Style& style) const
{
    style.trackLayout = Style::TrackLayout::Single;
}

void BaseKelvoTheme::setToggleSwitchTrackStyles(Style& style) const
{
    // Rounding keeps the width a whole number of pixels: a controlSize of 25 gives 62.5, which
    // std::round turns into 63.
    skinTrack(style, QSizeF(std::round(2.5 * controlSize), controlSize));
}

void BaseKelvoTheme::setToggleSwitchOffLabelStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

// Stands out from the off label while enabled; when disabled, both use the same format.
void BaseKelvoTheme::setToggleSwitchOnLabelStyles(Style& style) const
{
    style.text = {.normal = selectedUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

void BaseKelvoTheme::setPlayPauseToggleButtonStyles(Style& style) const
{
    skinMediaButton(style, textures.playPauseButtonPlayUpIconTexture, textures.playPauseButtonPlayDownIconTexture,
                    textures.playPauseButtonPauseUpIconTexture, textures.playPauseButtonPauseDownIconTexture);
}

void BaseKelvoTheme::setOverlayPlayPauseToggleButtonStyles(Style& style) const
{
    // Names faces for three states and sets neither a default nor a selected face, so this call
    // adds no icon for a selected or disabled button.
    style.icon.states = {{Kit::Up, textures.overlayPlayPauseButtonPlayUpIconTexture},
                         {Kit::Hover, textures.overlayPlayPauseButtonPlayUpIconTexture},
                         {Kit::Down, textures.overlayPlayPauseButtonPlayDownIconTexture}};
    style.hasLabel = false;
    const QColor veil = withAlpha(VIDEO_OVERLAY_COLOR, VIDEO_OVERLAY_ALPHA);
    // The veil is listed for Up and Hover and not for Down, so pressing the button has no veil
    // entry to draw. This also replaces any earlier skin.
    style.skin = {.states = {{Kit::Up, veil}, {Kit::Hover, veil}}, .size = square(1)};
}

void BaseKelvoTheme::setFullScreenToggleButtonStyles(Style& style) const
{
    skinMediaButton(
        style, textures.fullScreenToggleButtonEnterUpIconTexture, textures.fullScreenToggleButtonEnterDownIconTexture,
        textures.fullScreenToggleButtonExitUpIconTexture, textures.fullScreenToggleButtonExitDownIconTexture);
}

void BaseKelvoTheme::setMuteToggleButtonStyles(Style& style) const
{
    skinMediaButton(style, textures.muteToggleButtonLoudUpIconTexture, textures.muteToggleButtonLoudDownIconTexture,
                    textures.muteToggleButtonMutedUpIconTexture, textures.muteToggleButtonMutedDownIconTexture);
    style.showVolumeSliderOnHover = false;
}

void BaseKelvoTheme::setSeekSliderStyles(Style& style) const
{
    style.trackLayout = Style::TrackLayout::Split;
    style.showThumb = false;
    // The longer minimum follows the direction. With a controlSize of 40 and a smallControlSize of
    // 12, a horizontal slider is at least 40 wide and 12 high, a vertical one 12 wide and 40 high.
    style.minWidth = style.has(Kit::Vertical) ? smallControlSize : controlSize;
    style.minHeight = style.has(Kit::Vertical) ? controlSize : smallControlSize;
    // The fill is a skin of the slider itself, separate from the two tracks, which get theirs
    // through their own style names.
    style.fill =
        Skin::image(textures.seekSliderProgressSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, square(smallControlSize));
}

void BaseKelvoTheme::setSeekSliderThumbStyles(Style& style) const
{
    style.skin = Skin::quad(Colors::WHITE, square(6));
    style.hasLabel = false;
    style.setMinTouchSize(gridSize);
}

void BaseKelvoTheme::setSeekSliderMinimumTrackStyles(Style& style) const
{
    // Borrows the face of an ordinary button, so it needs the button's grid as well; the maximum
    // track pairs the background texture with the background grid in the same way. The different
    // textures tell the two sides apart.
    skinMediaTrack(style, Skin::image(textures.buttonUpSkinTexture, BUTTON_SCALE9_GRID,
                                      QSizeF(wideControlSize, smallControlSize)));
}

void BaseKelvoTheme::setSeekSliderMaximumTrackStyles(Style& style) const
{
    skinMediaTrack(style, Skin::image(textures.backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID,
                                      QSizeF(wideControlSize, smallControlSize)));
}

// Fixes the direction as horizontal without looking at the Vertical trait, unlike the seek slider.
void BaseKelvoTheme::setVolumeSliderStyles(Style& style) const
{
    style.direction = Qt::Horizontal;
    style.trackLayout = Style::TrackLayout::Split;
    style.showThumb = false;
    // The minimum size comes from the minimum track's texture and not from the theme's control
    // sizes: a region of 48 by 32 gives a slider of at least 48 by 32. A new texture therefore
    // changes the layout too.
    style.minWidth = textures.volumeSliderMinimumTrackSkinTexture.region.width();
    style.minHeight = textures.volumeSliderMinimumTrackSkinTexture.region.height();
}

void BaseKelvoTheme::setVolumeSliderThumbStyles(Style& style) const
{
    // The thumb is hidden by setVolumeSliderStyles(), and its skin has no extent either, so it
    // adds nothing to the slider's size.
    style.skin = Skin::quad(Colors::WHITE, square(0));
    style.hasLabel = false;
}

void BaseKelvoTheme::setVolumeSliderMinimumTrackStyles(Style& style) const
{
    // The fit is the counterpart of the maximum track's KeepRight: in the split layout the minimum
    // track holds on to the left of its picture and the maximum track to the right. Swapping the
    // two would show the wrong ends.
    skinMediaTrack(style, {.defaultFace = textures.volumeSliderMinimumTrackSkinTexture, .fit = Skin::Fit::KeepLeft});
}

void BaseKelvoTheme::setVolumeSliderMaximumTrackStyles(Style& style) const
{
    skinMediaTrack(style, {.defaultFace = textures.volumeSliderMaximumTrackSkinTexture, .fit = Skin::Fit::KeepRight});
}

}  // namespace kelvo
