/*
 * These shared theme values are all static members, so the struct holds no state and deriving from
 * it only brings the names into scope. The numbers and colours are compile-time constants, which
 * requires `opaque` to be usable in constant expressions. The strings are `inline const` objects,
 * one of each for the whole program however many files include the header. Fonts come as a name
 * and a resource path, overlays as a colour and an opacity, and a user has to take both halves.
 */
#pragma once

#include "frontend/theme/Colors.h"
#include "platform/Text.h"

#include <QColor>
#include <QString>

namespace kelvo {

/// The constants of `BaseKelvoTheme`, which derives from this.
struct ThemeConstants
{
    /// The density at which phones and tablets have the scale 1.
    static constexpr int ORIGINAL_DPI_IPAD_RETINA = 264;

    // Bold and italic have names of their own here instead of being a weight or slant of the plain
    // font.
    static inline const QString FONT_NAME_ARIAL = u"Arial"_s;
    static inline const QString FONT_NAME_ARIAL_BOLD = u"ArialBold"_s;
    static inline const QString FONT_NAME_ARIAL_ITALIC = u"ArialItalic"_s;

    // The embedded font files behind the three names.
    static inline const QString FONT_ARIAL = u":/fonts/Arial.ttf"_s;
    // The leading ":/" makes Qt read from the resources compiled into the program, so a path that
    // matches no resource shows up at run time and not in the build.
    static inline const QString FONT_ARIAL_BOLD = u":/fonts/ArialBold.ttf"_s;
    static inline const QString FONT_ARIAL_ITALIC = u":/fonts/ArialItalic.ttf"_s;

    static constexpr QColor PRIMARY_BACKGROUND_COLOR = opaque(0x4A4137);
    static constexpr QColor TEXT_COLOR_DARK = opaque(0x2E3641);
    // Equal to TEXT_COLOR_DARK in value but separate, so a change to one leaves the other as it
    // is.
    static constexpr QColor TEXT_COLOR_LIGHT = opaque(0x2E3641);
    static constexpr QColor TEXT_COLOR_DISABLED = opaque(0x949494);
    // The same value as LIST_BACKGROUND_COLOR, so text in this colour needs a different background
    // to be seen.
    static constexpr QColor TEXT_COLOR_DARK_DISABLED = opaque(0xEAEDF1);
    static constexpr QColor TEXT_COLOR_SELECTED = opaque(0xFF9900);
    static constexpr QColor LIST_BACKGROUND_COLOR = opaque(0xEAEDF1);
    static constexpr QColor GROUPED_LIST_HEADER_BACKGROUND_COLOR = opaque(0x2E2A26);
    static constexpr QColor GROUPED_LIST_FOOTER_BACKGROUND_COLOR = opaque(0x2E2A26);
    // The colour itself is opaque and the opacity stands beside it. Painted without the alpha it
    // would hide everything underneath.
    static constexpr QColor MODAL_OVERLAY_COLOR = opaque(0x29241E);
    // At 0.8 a fifth of the content shows through: a colour channel of 0x29 (41) over white (255)
    // gives 0.8 * 41 + 0.2 * 255, about 84.
    static constexpr float MODAL_OVERLAY_ALPHA = 0.8F;
    static constexpr QColor DRAWER_OVERLAY_COLOR = opaque(0x29241E);
    // The drawer shares the modal's colour, so this alone makes it lighter: the same channel over
    // white gives 0.4 * 41 + 0.6 * 255, about 169.
    static constexpr float DRAWER_OVERLAY_ALPHA = 0.4F;
    static constexpr QColor VIDEO_OVERLAY_COLOR = opaque(0x1A1816);
    static constexpr float VIDEO_OVERLAY_ALPHA = 0.2F;

    // The style names that the theme's functions give to the parts of composite controls.
    static inline const QString THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON =
        u"slate-mobile-alert-button-group-button"_s;
    static inline const QString THEME_STYLE_NAME_BUTTON_GROUP_BUTTON_LABEL =
        u"slate-mobile-button-group-button-label"_s;
    static inline const QString THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ACCESSORY_LABEL =
        u"slate-mobile-check-item-renderer-accessory-label"_s;
    static inline const QString THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ICON_LABEL =
        u"slate-mobile-check-item-renderer-icon-label"_s;
    static inline const QString THEME_STYLE_NAME_CHECK_ITEM_RENDERER_LABEL =
        u"slate-mobile-check-item-renderer-label"_s;
    static inline const QString THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER =
        u"slate-mobile-date-time-spinner-list-item-renderer"_s;
    static inline const QString THEME_STYLE_NAME_DETAIL_LABEL_TEXT_RENDERER =
        u"slate-mobile-detail-label-text-renderer"_s;
    static inline const QString THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL =
        u"slate-mobile-grouped-list-footer-content-label"_s;
    static inline const QString THEME_STYLE_NAME_HEADING_LABEL_TEXT_RENDERER =
        u"slate-mobile-heading-label-text-renderer"_s;
    static inline const QString THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB =
        u"slate-mobile-horizontal-simple-scroll-bar-thumb"_s;
    static inline const QString THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK =
        u"slate-mobile-horizontal-slider-maximum-track"_s;
    static inline const QString THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK =
        u"slate-mobile-horizontal-slider-minimum-track"_s;
    static inline const QString THEME_STYLE_NAME_NUMERIC_STEPPER_TEXT_INPUT_EDITOR =
        u"slate-mobile-numeric-stepper-text-input-editor"_s;
    static inline const QString THEME_STYLE_NAME_QUIET_BUTTON_LABEL = u"slate-mobile-quiet-button-label"_s;
    // This string is also the beginning of the three label names below, so a style has to be
    // matched on the whole name. A match by prefix would take a label for the renderer.
    static inline const QString THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER =
        u"slate-mobile-spinner-list-item-renderer"_s;
    static inline const QString THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL =
        u"slate-mobile-spinner-list-item-renderer-accessory-label"_s;
    static inline const QString THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ICON_LABEL =
        u"slate-mobile-spinner-list-item-renderer-icon-label"_s;
    static inline const QString THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_LABEL =
        u"slate-mobile-spinner-list-item-renderer-label"_s;
    static inline const QString THEME_STYLE_NAME_TAB_LABEL = u"slate-mobile-tab-label"_s;
    static inline const QString THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        u"slate-mobile-vertical-simple-scroll-bar-thumb"_s;
    static inline const QString THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK =
        u"slate-mobile-vertical-slider-maximum-track"_s;
    static inline const QString THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK =
        u"slate-mobile-vertical-slider-minimum-track"_s;
};

}  // namespace kelvo
