// The base theme's styles of text, pop-ups and containers.

#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/kit/KitStyleNames.h"

namespace kelvo {

void BaseKelvoTheme::registerContainerStyles()
{
    using Self = BaseKelvoTheme;
    registerStyles<Self>({
        {Kit::Alert, {}, &Self::setAlertStyles},
        {Kit::ButtonGroup, Kit::ALERT_BUTTON_GROUP, &Self::setAlertButtonGroupStyles},
        {Kit::Button, THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, &Self::setAlertButtonGroupButtonStyles},
        {Kit::Header, Kit::ALERT_HEADER, &Self::setPopUpHeaderStyles},
        {Kit::TextRenderer, Kit::ALERT_MESSAGE, &Self::setAlertMessageTextRendererStyles},

        {Kit::Callout, {}, &Self::setCalloutStyles},
        {Kit::Drawers, {}, &Self::setDrawersStyles},
        {Kit::Header, {}, &Self::setHeaderStyles},
        {Kit::TextRenderer, Kit::HEADER_TITLE, &Self::setHeaderTitleStyles},

        {Kit::Label, Kit::HEADING_LABEL, &Self::setHeadingLabelStyles},
        {Kit::Label, Kit::DETAIL_LABEL, &Self::setDetailLabelStyles},
        {Kit::TextRenderer, Kit::LABEL_TEXT_RENDERER, &Self::setLabelTextRendererStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_HEADING_LABEL_TEXT_RENDERER, &Self::setHeadingLabelTextRendererStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_DETAIL_LABEL_TEXT_RENDERER, &Self::setDetailLabelTextRendererStyles},

        {Kit::LayoutGroup, Kit::TOOLBAR, &Self::setToolbarLayoutGroupStyles},
        {Kit::Panel, {}, &Self::setPanelStyles},
        {Kit::Header, Kit::PANEL_HEADER, &Self::setPopUpHeaderStyles},
        {Kit::PanelScreen, {}, &Self::setPanelScreenStyles},
        {Kit::Header, Kit::PANEL_SCREEN_HEADER, &Self::setPanelScreenHeaderStyles},
        {Kit::ProgressBar, {}, &Self::setProgressBarStyles},

        {Kit::ScrollContainer, {}, &Self::setScrollContainerStyles},
        {Kit::ScrollContainer, Kit::TOOLBAR, &Self::setToolbarScrollContainerStyles},
        {Kit::ScrollScreen, {}, &Self::setScrollScreenStyles},
        {Kit::ScrollText, {}, &Self::setScrollTextStyles},
        {Kit::SimpleScrollBar, {}, &Self::setSimpleScrollBarStyles},
        {Kit::Button, THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
         &Self::setHorizontalSimpleScrollBarThumbStyles},
        {Kit::Button, THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB, &Self::setVerticalSimpleScrollBarThumbStyles},

        {Kit::TextInput, {}, &Self::setTextInputStyles},
        {Kit::TextInput, Kit::SEARCH_TEXT_INPUT, &Self::setSearchTextInputStyles},
        {Kit::TextRenderer, Kit::TEXT_INPUT_PROMPT, &Self::setTextInputPromptStyles},
        {Kit::NativeTextEditor, Kit::TEXT_INPUT_TEXT_EDITOR, &Self::setTextInputTextEditorStyles},
        {Kit::TextCallout, Kit::TEXT_INPUT_ERROR_CALLOUT, &Self::setTextInputErrorCalloutStyles},

        {Kit::TextArea, {}, &Self::setTextAreaStyles},
        {Kit::TextAreaEditor, Kit::TEXT_AREA_TEXT_EDITOR, &Self::setTextAreaTextEditorStyles},
        {Kit::TextCallout, Kit::TEXT_AREA_ERROR_CALLOUT, &Self::setTextAreaErrorCalloutStyles},

        {Kit::TextCallout, {}, &Self::setTextCalloutStyles},
        {Kit::TextRenderer, Kit::TEXT_CALLOUT_TEXT_RENDERER, &Self::setTextCalloutTextRendererStyles},
    });
}

Skin BaseKelvoTheme::tiledHeaderSkin(const SkinTexture& texture) const
{
    return {.defaultFace = texture, .size = square(gridSize), .fit = Skin::Fit::Tile};
}

Skin BaseKelvoTheme::insetSkin(const SkinTexture& disabled, const QSizeF& size) const
{
    Skin skin = Skin::image(textures.backgroundInsetSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, size);
    skin.states = {{Kit::Disabled, disabled},
                   {Kit::Focused, textures.backgroundInsetFocusedSkinTexture},
                   {Kit::Invalid, textures.backgroundInsetDangerSkinTexture}};
    return skin;
}

void BaseKelvoTheme::skinCallout(Style& style) const
{
    style.skin = Skin::image(textures.backgroundLightBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID,
                             square(calloutBackgroundMinSize));
    style.topArrow = Skin::image(textures.calloutTopArrowSkinTexture);
    style.rightArrow = Skin::image(textures.calloutRightArrowSkinTexture);
    style.bottomArrow = Skin::image(textures.calloutBottomArrowSkinTexture);
    style.leftArrow = Skin::image(textures.calloutLeftArrowSkinTexture);
    style.arrowGap = calloutArrowOverlapGap;
}

void BaseKelvoTheme::setAlertStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = Skin::image(textures.backgroundLightBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID);
    style.setPadding(gutterSize);
    style.paddingBottom = smallGutterSize;
    style.outerPadding = borderSize;
    style.gap = smallGutterSize;
    style.maxWidth = style.maxHeight = popUpFillSize;
}

void BaseKelvoTheme::setAlertButtonGroupStyles(Style& style) const
{
    style.direction = Qt::Horizontal;
    style.horizontalAlign = Qt::AlignHCenter;
    style.verticalAlign = Qt::AlignJustify;
    style.distributeSizes = false;
    style.gap = smallGutterSize;
    style.setPadding(smallGutterSize);
    style.buttonStyleName = THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON;
}

void BaseKelvoTheme::setAlertButtonGroupButtonStyles(Style& style) const
{
    setButtonStyles(style);
    style.minWidth = 2 * controlSize;
}

void BaseKelvoTheme::setAlertMessageTextRendererStyles(Style& style) const
{
    style.text.normal = lightElementFormat;
    style.wordWrap = true;
}

void BaseKelvoTheme::setCalloutStyles(Style& style) const
{
    skinCallout(style);
    style.setPadding(smallGutterSize);
}

void BaseKelvoTheme::setDangerCalloutStyles(Style& style) const
{
    BaseKelvoTheme::setCalloutStyles(style);
    style.skin.defaultFace = textures.backgroundDangerBorderSkinTexture;
    style.topArrow.defaultFace = textures.dangerCalloutTopArrowSkinTexture;
    style.rightArrow.defaultFace = textures.dangerCalloutRightArrowSkinTexture;
    style.bottomArrow.defaultFace = textures.dangerCalloutBottomArrowSkinTexture;
    style.leftArrow.defaultFace = textures.dangerCalloutLeftArrowSkinTexture;
}

void BaseKelvoTheme::setDrawersStyles(Style& style) const
{
    style.overlay = Skin::quad(withAlpha(DRAWER_OVERLAY_COLOR, DRAWER_OVERLAY_ALPHA), square(10));
    style.divider = Skin::quad(DRAWER_OVERLAY_COLOR, square(borderSize));
}

void BaseKelvoTheme::setHeaderStyles(Style& style) const
{
    style.setMinSize(gridSize);
    style.setPadding(smallGutterSize);
    style.gap = style.titleGap = smallGutterSize;
    style.skin = tiledHeaderSkin(textures.headerBackgroundSkinTexture);
}

void BaseKelvoTheme::setHeaderTitleStyles(Style& style) const
{
    style.text = {.normal = headerElementFormat, .disabled = headerDisabledElementFormat};
}

void BaseKelvoTheme::setLabelTextRendererStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setHeadingLabelStyles(Style& style) const
{
    style.labelStyleName = THEME_STYLE_NAME_HEADING_LABEL_TEXT_RENDERER;
}

void BaseKelvoTheme::setHeadingLabelTextRendererStyles(Style& style) const
{
    style.text = {.normal = largeLightElementFormat, .disabled = largeDisabledElementFormat};
}

void BaseKelvoTheme::setDetailLabelStyles(Style& style) const
{
    style.labelStyleName = THEME_STYLE_NAME_DETAIL_LABEL_TEXT_RENDERER;
}

void BaseKelvoTheme::setDetailLabelTextRendererStyles(Style& style) const
{
    style.text = {.normal = smallLightElementFormat, .disabled = smallDisabledElementFormat};
}

void BaseKelvoTheme::setToolbarLayoutGroupStyles(Style& style) const
{
    if (!style.has(Kit::HasLayout)) {
        const qreal gutter = smallGutterSize;
        style.layout = ChildLayout{
            .direction = Qt::Horizontal, .padding = gutter, .gap = gutter, .verticalAlign = Qt::AlignVCenter};
    }
    style.setMinSize(gridSize);
    style.skin = tiledHeaderSkin(textures.headerBackgroundSkinTexture);
}

void BaseKelvoTheme::setPanelStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = Skin::image(textures.backgroundLightBorderSkinTexture, SMALL_BACKGROUND_SCALE9_GRID);
    style.setPadding(0);
    style.outerPadding = scale;
}

void BaseKelvoTheme::setPopUpHeaderStyles(Style& style) const
{
    BaseKelvoTheme::setHeaderStyles(style);
    style.setPadding(smallControlGutterSize);
    style.skin = tiledHeaderSkin(textures.popUpHeaderBackgroundSkinTexture);
}

void BaseKelvoTheme::setPanelScreenStyles(Style& style) const
{
    setScrollerStyles(style);
}

void BaseKelvoTheme::setPanelScreenHeaderStyles(Style& style) const
{
    setHeaderStyles(style);
    style.padsForStatusBar = true;
}

void BaseKelvoTheme::setProgressBarStyles(Style& style) const
{
    const QSizeF horizontal(wideControlSize, smallControlSize);
    style.skin = Skin::image(textures.backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID,
                             style.has(Kit::Vertical) ? horizontal.transposed() : horizontal);
    style.skin.states[Kit::Disabled] = textures.backgroundDisabledSkinTexture;
    style.fill = Skin::image(textures.buttonUpSkinTexture, BUTTON_SCALE9_GRID, square(smallControlSize));
    style.fill.states[Kit::Disabled] = textures.buttonDisabledSkinTexture;
}

void BaseKelvoTheme::setScrollContainerStyles(Style& style) const
{
    setScrollerStyles(style);
}

void BaseKelvoTheme::setToolbarScrollContainerStyles(Style& style) const
{
    setScrollerStyles(style);
    BaseKelvoTheme::setToolbarLayoutGroupStyles(style);
}

void BaseKelvoTheme::setScrollScreenStyles(Style& style) const
{
    setScrollerStyles(style);
}

void BaseKelvoTheme::setScrollTextStyles(Style& style) const
{
    setScrollerStyles(style);
    style.text = {.normal = scrollTextTextFormat, .disabled = scrollTextDisabledTextFormat};
    style.setPadding(gutterSize);
    style.paddingRight = gutterSize + smallGutterSize;
}

void BaseKelvoTheme::setSimpleScrollBarStyles(Style& style) const
{
    style.setPadding(scrollBarGutterSize);
    if (style.has(Kit::Vertical)) {
        style.paddingLeft = 0;
        style.thumbStyleName = THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB;
    } else {
        style.paddingTop = 0;
        style.thumbStyleName = THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB;
    }
}

void BaseKelvoTheme::setHorizontalSimpleScrollBarThumbStyles(Style& style) const
{
    style.skin = Skin::image(textures.horizontalScrollBarThumbSkinTexture, HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID,
                             QSizeF(smallGutterSize, Skin::NATURAL));
    style.hasLabel = false;
}

void BaseKelvoTheme::setVerticalSimpleScrollBarThumbStyles(Style& style) const
{
    style.skin = Skin::image(textures.verticalScrollBarThumbSkinTexture, VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID,
                             QSizeF(Skin::NATURAL, smallGutterSize));
    style.hasLabel = false;
}

void BaseKelvoTheme::setTextAreaStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = insetSkin(textures.backgroundDisabledSkinTexture, square(wideControlSize));
    style.textEditorKind = textAreaTextEditorFactory();
}

void BaseKelvoTheme::setTextAreaTextEditorStyles(Style& style) const
{
    style.text = {.normal = scrollTextTextFormat, .disabled = scrollTextDisabledTextFormat};
    style.setPadding(smallGutterSize);
}

void BaseKelvoTheme::setTextAreaErrorCalloutStyles(Style& style) const
{
    setDangerCalloutStyles(style);
    style.horizontalAlign = Qt::AlignLeft;
    style.verticalAlign = Qt::AlignTop;
}

void BaseKelvoTheme::setTextCalloutStyles(Style& style) const
{
    setCalloutStyles(style);
}

void BaseKelvoTheme::setTextCalloutTextRendererStyles(Style& style) const
{
    style.text.normal = lightElementFormat;
}

void BaseKelvoTheme::setBaseTextInputStyles(Style& style) const
{
    style.skin = insetSkin(textures.backgroundInsetDisabledSkinTexture, QSizeF(wideControlSize, controlSize));
    sizeAsSmallControl(style);
    style.gap = smallControlGutterSize;
    style.setPadding(smallControlGutterSize / 2.0);
    style.verticalAlign = Qt::AlignBottom;
}

void BaseKelvoTheme::setTextInputStyles(Style& style) const
{
    setBaseTextInputStyles(style);
}

void BaseKelvoTheme::setTextInputTextEditorStyles(Style& style) const
{
    style.text = {.normal = TextFormat::of(regularFontDescription, regularFontSize, TEXT_COLOR_DARK),
                  .disabled = TextFormat::of(regularFontDescription, regularFontSize, TEXT_COLOR_DISABLED)};
}

void BaseKelvoTheme::setTextInputPromptStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setTextInputErrorCalloutStyles(Style& style) const
{
    setDangerCalloutStyles(style);
    style.horizontalAlign = Qt::AlignLeft;
    style.verticalAlign = Qt::AlignTop;
}

void BaseKelvoTheme::setSearchTextInputStyles(Style& style) const
{
    setBaseTextInputStyles(style);
    style.icon = Skin::image(textures.searchIconTexture);
    style.icon.states[Kit::Disabled] = textures.searchIconDisabledTexture;
}

}  // namespace kelvo
