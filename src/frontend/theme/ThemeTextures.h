/*
 * Collects the pictures that the theme's skins are made of, together with the rectangles for
 * stretching and cropping them. The struct is an aggregate whose default member initializers do
 * the work: `ThemeTextures{find}` sets the first member, and the others then call it in the order
 * of their declaration. All lookups therefore happen once, during construction, and the results
 * stay as they are afterwards. The order of members matters, since some are built from earlier
 * ones.
 */
#pragma once

#include "frontend/theme/kit/Skin.h"
#include "platform/Text.h"

#include <QRect>
#include <QString>

#include <functional>

namespace kelvo {

// The centres that stretch when a skin is sized: left, top, width and height in pixels of the texture.
inline constexpr QRect BUTTON_SCALE9_GRID{4, 4, 1, 20};
// The 13 columns on the left keep their width and column 13 alone stretches sideways. With a top
// of 0, no row above the centre is fixed.
inline constexpr QRect BACK_BUTTON_SCALE9_GRID{13, 0, 1, 28};
// The reverse of the back button: 3 columns are fixed on the left, and whatever lies to the right
// of column 3 keeps its width.
inline constexpr QRect FORWARD_BUTTON_SCALE9_GRID{3, 0, 1, 28};
// The centre is a single pixel, so that pixel's colour fills the whole inside, while the 4 rows
// and columns before it keep their size.
inline constexpr QRect DEFAULT_BACKGROUND_SCALE9_GRID{4, 4, 1, 1};
inline constexpr QRect SMALL_BACKGROUND_SCALE9_GRID{4, 4, 2, 2};
inline constexpr QRect ITEM_RENDERER_SCALE9_GRID{1, 1, 1, 42};
// The four inset grids differ in which ends keep a deeper fixed edge. In a texture 44 pixels high,
// for instance, the middle grid fixes 2 rows at both ends (2 + 40 + 2), the first one 7 at the top
// and 2 at the bottom (7 + 35 + 2), the last one 2 and 7, and the single one 7 and 7. Using the
// wrong grid for a position would stretch rows that are meant to stay fixed.
inline constexpr QRect INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID{2, 2, 1, 40};
inline constexpr QRect INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{7, 7, 1, 35};
inline constexpr QRect INSET_ITEM_RENDERER_LAST_SCALE9_GRID{7, 2, 1, 35};
inline constexpr QRect INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{7, 7, 1, 30};
// Measured within the cropped tab, not the full picture: TAB_SKIN_TEXTURE_REGION leaves 22 by 44
// pixels, which this splits into 11 + 1 + 10 columns and 11 + 22 + 11 rows. A change to the crop
// calls for a new look at this grid.
inline constexpr QRect TAB_SCALE9_GRID{11, 11, 1, 22};
inline constexpr QRect SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID{3, 0, 2, 88};
inline constexpr QRect HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID{4, 0, 4, 5};
// The horizontal thumb's grid with the axes swapped: the first 4 pixels along the bar's length
// stay fixed and the next 4 stretch. Change the two together.
inline constexpr QRect VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID{0, 4, 5, 4};
inline constexpr QRect CHECK_SKIN_TEXTURE_REGION{1, 1, 30, 30};

// Tabs and headers butt against their neighbours, so their outermost pixels are cut off.
inline constexpr QRect TAB_SKIN_TEXTURE_REGION{1, 0, 22, 44};
// Starts at 1 in both directions, so a header loses its top row as well as its left column,
// whereas a tab loses no row at the top. The picture must measure at least 129 by 65 pixels to
// contain the region.
inline constexpr QRect HEADER_SKIN_TEXTURE_REGION{1, 1, 128, 64};

/// The regions of the theme atlas from which the base theme builds its skins. `ThemeTextures{find}` looks them all up.
struct ThemeTextures
{
    // Has to stay the first member: `ThemeTextures{find}` fills it by position, and the
    // initializers below call it. The default answers every name with an empty texture, so the
    // struct can be built without an atlas. An empty std::function passed in would throw at the
    // first lookup. Assigning another function later looks nothing up again.
    std::function<SkinTexture(const QString&)> find = [](const QString&) { return SkinTexture{}; };

    SkinTexture backgroundSkinTexture = find(u"background-skin"_s);
    SkinTexture backgroundDisabledSkinTexture = find(u"background-disabled-skin"_s);
    SkinTexture backgroundInsetSkinTexture = find(u"background-inset-skin"_s);
    SkinTexture backgroundInsetDisabledSkinTexture = find(u"background-inset-disabled-skin"_s);
    // This region's name has no "inset", unlike its neighbours'. The string is the lookup key, so
    // it follows the atlas and not the member.
    SkinTexture backgroundInsetFocusedSkinTexture = find(u"background-focused-skin"_s);
    SkinTexture backgroundInsetDangerSkinTexture = find(u"background-inset-danger-skin"_s);
    SkinTexture backgroundLightBorderSkinTexture = find(u"background-light-border-skin"_s);
    SkinTexture backgroundDangerBorderSkinTexture = find(u"background-danger-border-skin"_s);

    SkinTexture buttonUpSkinTexture = find(u"button-up-skin"_s);
    SkinTexture buttonDownSkinTexture = find(u"button-down-skin"_s);
    SkinTexture buttonDisabledSkinTexture = find(u"button-disabled-skin"_s);
    // The selected looks come from regions named for toggle buttons, and there is one for up and
    // one for disabled but none for down.
    SkinTexture buttonSelectedUpSkinTexture = find(u"toggle-button-selected-up-skin"_s);
    SkinTexture buttonSelectedDisabledSkinTexture = find(u"toggle-button-selected-disabled-skin"_s);

    // The call-to-action and danger buttons have only up and down pictures of their own, so a
    // disabled look has to come from elsewhere.
    SkinTexture buttonCallToActionUpSkinTexture = find(u"call-to-action-button-up-skin"_s);
    SkinTexture buttonCallToActionDownSkinTexture = find(u"call-to-action-button-down-skin"_s);
    SkinTexture buttonDangerUpSkinTexture = find(u"danger-button-up-skin"_s);
    SkinTexture buttonDangerDownSkinTexture = find(u"danger-button-down-skin"_s);

    SkinTexture buttonBackUpSkinTexture = find(u"back-button-up-skin"_s);
    SkinTexture buttonBackDownSkinTexture = find(u"back-button-down-skin"_s);
    SkinTexture buttonBackDisabledSkinTexture = find(u"back-button-disabled-skin"_s);
    SkinTexture buttonForwardUpSkinTexture = find(u"forward-button-up-skin"_s);
    SkinTexture buttonForwardDownSkinTexture = find(u"forward-button-down-skin"_s);
    SkinTexture buttonForwardDisabledSkinTexture = find(u"forward-button-disabled-skin"_s);

    SkinTexture whiteButtonUpSkinTexture = find(u"white-button-up-skin"_s);
    SkinTexture whiteButtonDownSkinTexture = find(u"white-button-down-skin"_s);
    SkinTexture redButtonUpSkinTexture = find(u"red-button-up-skin"_s);

    // The crop is applied to whatever `find` returns, so `subTexture` is also called on the empty
    // texture of the default `find`.
    SkinTexture tabUpSkinTexture = find(u"tab-up-skin"_s).subTexture(TAB_SKIN_TEXTURE_REGION);
    SkinTexture tabDownSkinTexture = find(u"tab-down-skin"_s).subTexture(TAB_SKIN_TEXTURE_REGION);
    SkinTexture tabDisabledSkinTexture = find(u"tab-disabled-skin"_s).subTexture(TAB_SKIN_TEXTURE_REGION);
    SkinTexture tabSelectedUpSkinTexture = find(u"tab-selected-up-skin"_s).subTexture(TAB_SKIN_TEXTURE_REGION);
    SkinTexture tabSelectedDisabledSkinTexture =
        find(u"tab-selected-disabled-skin"_s).subTexture(TAB_SKIN_TEXTURE_REGION);

    SkinTexture pickerListButtonIconTexture = find(u"picker-list-button-icon"_s);
    SkinTexture pickerListButtonSelectedIconTexture = find(u"picker-list-button-selected-icon"_s);
    SkinTexture pickerListButtonIconDisabledTexture = find(u"picker-list-button-disabled-icon"_s);
    SkinTexture pickerListItemSelectedIconTexture = find(u"picker-list-item-renderer-selected-icon"_s);
    SkinTexture spinnerListSelectionOverlaySkinTexture = find(u"spinner-list-selection-overlay-skin"_s);

    SkinTexture checkUpIconTexture = find(u"check-up-icon"_s);
    SkinTexture checkDownIconTexture = find(u"check-down-icon"_s);
    SkinTexture checkDisabledIconTexture = find(u"check-disabled-icon"_s);
    SkinTexture checkSelectedUpIconTexture = find(u"check-selected-up-icon"_s);
    SkinTexture checkSelectedDownIconTexture = find(u"check-selected-down-icon"_s);
    SkinTexture checkSelectedDisabledIconTexture = find(u"check-selected-disabled-icon"_s);

    // An unselected radio button looks like an unselected check box, so these three copy the check
    // textures without a lookup. They must stay below the check members: members are initialized
    // in declaration order, and placed higher they would copy objects not yet constructed.
    SkinTexture radioUpIconTexture = checkUpIconTexture;
    SkinTexture radioDownIconTexture = checkDownIconTexture;
    SkinTexture radioDisabledIconTexture = checkDisabledIconTexture;
    SkinTexture radioSelectedUpIconTexture = find(u"radio-selected-up-icon"_s);
    SkinTexture radioSelectedDownIconTexture = find(u"radio-selected-down-icon"_s);
    SkinTexture radioSelectedDisabledIconTexture = find(u"radio-selected-disabled-icon"_s);

    SkinTexture pageIndicatorSelectedSkinTexture = find(u"page-indicator-selected-symbol"_s);
    SkinTexture pageIndicatorNormalSkinTexture = find(u"page-indicator-symbol"_s);
    SkinTexture searchIconTexture = find(u"search-icon"_s);
    SkinTexture searchIconDisabledTexture = find(u"search-disabled-icon"_s);

    SkinTexture itemRendererUpSkinTexture = find(u"item-renderer-up-skin"_s);
    SkinTexture itemRendererSelectedSkinTexture = find(u"item-renderer-selected-up-skin"_s);
    SkinTexture insetItemRendererUpSkinTexture = find(u"inset-item-renderer-up-skin"_s);
    SkinTexture insetItemRendererSelectedSkinTexture = find(u"inset-item-renderer-selected-up-skin"_s);
    // The region names put the position before "inset", the members after it. Each of these
    // pictures belongs with the INSET_ITEM_RENDERER grid of the same position.
    SkinTexture insetItemRendererFirstUpSkinTexture = find(u"first-inset-item-renderer-up-skin"_s);
    SkinTexture insetItemRendererFirstSelectedSkinTexture = find(u"first-inset-item-renderer-selected-up-skin"_s);
    SkinTexture insetItemRendererLastUpSkinTexture = find(u"last-inset-item-renderer-up-skin"_s);
    SkinTexture insetItemRendererLastSelectedSkinTexture = find(u"last-inset-item-renderer-selected-up-skin"_s);
    SkinTexture insetItemRendererSingleUpSkinTexture = find(u"single-inset-item-renderer-up-skin"_s);
    SkinTexture insetItemRendererSingleSelectedSkinTexture = find(u"single-inset-item-renderer-selected-up-skin"_s);

    SkinTexture headerBackgroundSkinTexture = find(u"header-background-skin"_s).subTexture(HEADER_SKIN_TEXTURE_REGION);
    // Cropped by the same rectangle as the ordinary header, so one can replace the other without a
    // change in size.
    SkinTexture popUpHeaderBackgroundSkinTexture =
        find(u"header-popup-background-skin"_s).subTexture(HEADER_SKIN_TEXTURE_REGION);

    // One picture for each side, so no arrow has to be rotated. The danger callout has its own
    // four.
    SkinTexture calloutTopArrowSkinTexture = find(u"callout-arrow-top-skin"_s);
    SkinTexture calloutRightArrowSkinTexture = find(u"callout-arrow-right-skin"_s);
    SkinTexture calloutBottomArrowSkinTexture = find(u"callout-arrow-bottom-skin"_s);
    SkinTexture calloutLeftArrowSkinTexture = find(u"callout-arrow-left-skin"_s);
    SkinTexture dangerCalloutTopArrowSkinTexture = find(u"danger-callout-arrow-top-skin"_s);
    SkinTexture dangerCalloutRightArrowSkinTexture = find(u"danger-callout-arrow-right-skin"_s);
    SkinTexture dangerCalloutBottomArrowSkinTexture = find(u"danger-callout-arrow-bottom-skin"_s);
    SkinTexture dangerCalloutLeftArrowSkinTexture = find(u"danger-callout-arrow-left-skin"_s);

    SkinTexture horizontalScrollBarThumbSkinTexture = find(u"horizontal-simple-scroll-bar-thumb-skin"_s);
    SkinTexture verticalScrollBarThumbSkinTexture = find(u"vertical-simple-scroll-bar-thumb-skin"_s);

    SkinTexture listDrillDownAccessoryTexture = find(u"item-renderer-drill-down-accessory-icon"_s);
    SkinTexture listDrillDownAccessorySelectedTexture = find(u"item-renderer-drill-down-accessory-selected-icon"_s);

    SkinTexture playPauseButtonPlayUpIconTexture = find(u"play-pause-toggle-button-play-up-icon"_s);
    SkinTexture playPauseButtonPlayDownIconTexture = find(u"play-pause-toggle-button-play-down-icon"_s);
    SkinTexture playPauseButtonPauseUpIconTexture = find(u"play-pause-toggle-button-pause-up-icon"_s);
    SkinTexture playPauseButtonPauseDownIconTexture = find(u"play-pause-toggle-button-pause-down-icon"_s);
    // The overlay variant has pictures for play only, none for pause.
    SkinTexture overlayPlayPauseButtonPlayUpIconTexture = find(u"overlay-play-pause-toggle-button-play-up-icon"_s);
    SkinTexture overlayPlayPauseButtonPlayDownIconTexture = find(u"overlay-play-pause-toggle-button-play-down-icon"_s);

    // Two toggle states times two press states make four icons, a scheme that the mute button
    // repeats.
    SkinTexture fullScreenToggleButtonEnterUpIconTexture = find(u"full-screen-toggle-button-enter-up-icon"_s);
    SkinTexture fullScreenToggleButtonEnterDownIconTexture = find(u"full-screen-toggle-button-enter-down-icon"_s);
    SkinTexture fullScreenToggleButtonExitUpIconTexture = find(u"full-screen-toggle-button-exit-up-icon"_s);
    SkinTexture fullScreenToggleButtonExitDownIconTexture = find(u"full-screen-toggle-button-exit-down-icon"_s);
    SkinTexture muteToggleButtonMutedUpIconTexture = find(u"mute-toggle-button-muted-up-icon"_s);
    SkinTexture muteToggleButtonMutedDownIconTexture = find(u"mute-toggle-button-muted-down-icon"_s);
    SkinTexture muteToggleButtonLoudUpIconTexture = find(u"mute-toggle-button-loud-up-icon"_s);
    SkinTexture muteToggleButtonLoudDownIconTexture = find(u"mute-toggle-button-loud-down-icon"_s);

    SkinTexture volumeSliderMinimumTrackSkinTexture = find(u"volume-slider-minimum-track-skin"_s);
    SkinTexture volumeSliderMaximumTrackSkinTexture = find(u"volume-slider-maximum-track-skin"_s);
    SkinTexture seekSliderProgressSkinTexture = find(u"seek-slider-progress-skin"_s);
};

}  // namespace kelvo
