#pragma once

#include "platform/Text.h"

#include <QString>

/// The style names that the kit itself knows.
namespace kelvo::Kit {

// Alternates: a second look that the user of a control can ask for.
inline const QString CALL_TO_ACTION_BUTTON = u"kit-call-to-action-button"_s;
inline const QString QUIET_BUTTON = u"kit-quiet-button"_s;
inline const QString DANGER_BUTTON = u"kit-danger-button"_s;
inline const QString BACK_BUTTON = u"kit-back-button"_s;
inline const QString FORWARD_BUTTON = u"kit-forward-button"_s;
inline const QString OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON = u"kit-overlay-play-pause-toggle-button"_s;
inline const QString INSET_GROUPED_LIST = u"kit-inset-grouped-list"_s;
inline const QString DRILL_DOWN_ITEM_RENDERER = u"kit-drill-down-item-renderer"_s;
inline const QString CHECK_ITEM_RENDERER = u"kit-check-item-renderer"_s;
inline const QString HEADING_LABEL = u"kit-heading-label"_s;
inline const QString DETAIL_LABEL = u"kit-detail-label"_s;
inline const QString TOOLBAR = u"kit-toolbar"_s;
inline const QString SEARCH_TEXT_INPUT = u"kit-search-text-input"_s;

// Children: the names that a composite control gives its parts unless its style says otherwise.
inline const QString ALERT_BUTTON_GROUP = u"kit-alert-button-group"_s;
inline const QString ALERT_HEADER = u"kit-alert-header"_s;
inline const QString ALERT_MESSAGE = u"kit-alert-message"_s;
inline const QString BUTTON_GROUP_BUTTON = u"kit-button-group-button"_s;
inline const QString BUTTON_LABEL = u"kit-button-label"_s;
inline const QString CHECK_LABEL = u"kit-check-label"_s;
inline const QString DATE_TIME_SPINNER_LIST = u"kit-date-time-spinner-list"_s;
inline const QString GROUPED_LIST_CONTENT_LABEL = u"kit-grouped-list-content-label"_s;
inline const QString GROUPED_LIST_FOOTER = u"kit-grouped-list-footer"_s;
inline const QString HEADER_TITLE = u"kit-header-title"_s;
inline const QString INSET_FIRST_ITEM_RENDERER = u"kit-inset-first-item-renderer"_s;
inline const QString INSET_FOOTER = u"kit-inset-footer"_s;
inline const QString INSET_HEADER = u"kit-inset-header"_s;
inline const QString INSET_ITEM_RENDERER = u"kit-inset-item-renderer"_s;
inline const QString INSET_LAST_ITEM_RENDERER = u"kit-inset-last-item-renderer"_s;
inline const QString INSET_SINGLE_ITEM_RENDERER = u"kit-inset-single-item-renderer"_s;
inline const QString ITEM_RENDERER_ACCESSORY_LABEL = u"kit-item-renderer-accessory-label"_s;
inline const QString ITEM_RENDERER_ICON_LABEL = u"kit-item-renderer-icon-label"_s;
inline const QString ITEM_RENDERER_LABEL = u"kit-item-renderer-label"_s;
inline const QString LABEL_TEXT_RENDERER = u"kit-label-text-renderer"_s;
inline const QString NUMERIC_STEPPER_DECREMENT_BUTTON = u"kit-numeric-stepper-decrement-button"_s;
inline const QString NUMERIC_STEPPER_INCREMENT_BUTTON = u"kit-numeric-stepper-increment-button"_s;
inline const QString NUMERIC_STEPPER_TEXT_INPUT = u"kit-numeric-stepper-text-input"_s;
inline const QString PANEL_HEADER = u"kit-panel-header"_s;
inline const QString PANEL_SCREEN_HEADER = u"kit-panel-screen-header"_s;
inline const QString PICKER_LIST_BUTTON = u"kit-picker-list-button"_s;
inline const QString PICKER_LIST_LIST = u"kit-picker-list-list"_s;
inline const QString RADIO_LABEL = u"kit-radio-label"_s;
inline const QString SEEK_SLIDER_MAXIMUM_TRACK = u"kit-seek-slider-maximum-track"_s;
inline const QString SEEK_SLIDER_MINIMUM_TRACK = u"kit-seek-slider-minimum-track"_s;
inline const QString SEEK_SLIDER_THUMB = u"kit-seek-slider-thumb"_s;
inline const QString SLIDER_THUMB = u"kit-slider-thumb"_s;
inline const QString TAB = u"kit-tab"_s;
inline const QString TEXT_AREA_ERROR_CALLOUT = u"kit-text-area-error-callout"_s;
inline const QString TEXT_AREA_TEXT_EDITOR = u"kit-text-area-text-editor"_s;
inline const QString TEXT_CALLOUT_TEXT_RENDERER = u"kit-text-callout-text-renderer"_s;
inline const QString TEXT_INPUT_ERROR_CALLOUT = u"kit-text-input-error-callout"_s;
inline const QString TEXT_INPUT_PROMPT = u"kit-text-input-prompt"_s;
inline const QString TEXT_INPUT_TEXT_EDITOR = u"kit-text-input-text-editor"_s;
inline const QString TOGGLE_SWITCH_OFF_LABEL = u"kit-toggle-switch-off-label"_s;
inline const QString TOGGLE_SWITCH_ON_LABEL = u"kit-toggle-switch-on-label"_s;
inline const QString TOGGLE_SWITCH_ON_TRACK = u"kit-toggle-switch-on-track"_s;
inline const QString TOGGLE_SWITCH_THUMB = u"kit-toggle-switch-thumb"_s;
inline const QString VOLUME_SLIDER_MAXIMUM_TRACK = u"kit-volume-slider-maximum-track"_s;
inline const QString VOLUME_SLIDER_MINIMUM_TRACK = u"kit-volume-slider-minimum-track"_s;
inline const QString VOLUME_SLIDER_THUMB = u"kit-volume-slider-thumb"_s;

}  // namespace kelvo::Kit
