// The base theme's styles of lists, their rows, and pickers.

#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/kit/KitStyleNames.h"

namespace kelvo {

void BaseKelvoTheme::registerListStyles()
{
    using Self = BaseKelvoTheme;
    registerStyles<Self>({
        {Kit::SpinnerList, Kit::DATE_TIME_SPINNER_LIST, &Self::setDateTimeSpinnerListStyles},
        {Kit::ListItemRenderer, THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER,
         &Self::setDateTimeSpinnerListItemRendererStyles},

        {Kit::GroupedList, {}, &Self::setGroupedListStyles},
        {Kit::GroupedList, Kit::INSET_GROUPED_LIST, &Self::setInsetGroupedListStyles},
        {Kit::GroupedListItemRenderer, {}, &Self::setItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::INSET_ITEM_RENDERER, &Self::setInsetGroupedListMiddleItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::INSET_FIRST_ITEM_RENDERER,
         &Self::setInsetGroupedListFirstItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::INSET_LAST_ITEM_RENDERER, &Self::setInsetGroupedListLastItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::INSET_SINGLE_ITEM_RENDERER,
         &Self::setInsetGroupedListSingleItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::DRILL_DOWN_ITEM_RENDERER, &Self::setDrillDownItemRendererStyles},
        {Kit::GroupedListItemRenderer, Kit::CHECK_ITEM_RENDERER, &Self::setCheckItemRendererStyles},

        {Kit::GroupedListHeaderOrFooterRenderer, {}, &Self::setGroupedListHeaderRendererStyles},
        {Kit::GroupedListHeaderOrFooterRenderer, Kit::GROUPED_LIST_FOOTER, &Self::setGroupedListFooterRendererStyles},
        {Kit::GroupedListHeaderOrFooterRenderer, Kit::INSET_HEADER, &Self::setInsetGroupedListHeaderRendererStyles},
        {Kit::GroupedListHeaderOrFooterRenderer, Kit::INSET_FOOTER, &Self::setInsetGroupedListFooterRendererStyles},
        {Kit::TextRenderer, Kit::GROUPED_LIST_CONTENT_LABEL, &Self::setGroupedListHeaderContentLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL,
         &Self::setGroupedListFooterContentLabelStyles},

        {Kit::List, {}, &Self::setListStyles},
        {Kit::ListItemRenderer, {}, &Self::setItemRendererStyles},
        {Kit::ListItemRenderer, Kit::DRILL_DOWN_ITEM_RENDERER, &Self::setDrillDownItemRendererStyles},
        {Kit::ListItemRenderer, Kit::CHECK_ITEM_RENDERER, &Self::setCheckItemRendererStyles},
        {Kit::TextRenderer, Kit::ITEM_RENDERER_LABEL, &Self::setItemRendererLabelStyles},
        {Kit::TextRenderer, Kit::ITEM_RENDERER_ACCESSORY_LABEL, &Self::setItemRendererAccessoryLabelStyles},
        {Kit::TextRenderer, Kit::ITEM_RENDERER_ICON_LABEL, &Self::setItemRendererIconLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_CHECK_ITEM_RENDERER_LABEL, &Self::setCheckItemRendererLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ICON_LABEL,
         &Self::setCheckItemRendererIconLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ACCESSORY_LABEL,
         &Self::setCheckItemRendererAccessoryLabelStyles},

        {Kit::NumericStepper, {}, &Self::setNumericStepperStyles},
        {Kit::TextInput, Kit::NUMERIC_STEPPER_TEXT_INPUT, &Self::setNumericStepperTextInputStyles},
        {Kit::TextBlockTextEditor, THEME_STYLE_NAME_NUMERIC_STEPPER_TEXT_INPUT_EDITOR,
         &Self::setNumericStepperTextInputEditorStyles},
        {Kit::Button, Kit::NUMERIC_STEPPER_DECREMENT_BUTTON, &Self::setNumericStepperButtonStyles},
        {Kit::Button, Kit::NUMERIC_STEPPER_INCREMENT_BUTTON, &Self::setNumericStepperButtonStyles},

        {Kit::PageIndicator, {}, &Self::setPageIndicatorStyles},

        {Kit::PickerList, {}, &Self::setPickerListStyles},
        {Kit::List, Kit::PICKER_LIST_LIST, &Self::setPickerListPopUpListStyles},
        {Kit::Button, Kit::PICKER_LIST_BUTTON, &Self::setPickerListButtonStyles},
        {Kit::ToggleButton, Kit::PICKER_LIST_BUTTON, &Self::setPickerListButtonStyles},

        {Kit::SpinnerList, {}, &Self::setSpinnerListStyles},
        {Kit::ListItemRenderer, THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER, &Self::setSpinnerListItemRendererStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_LABEL,
         &Self::setSpinnerListItemRendererLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ICON_LABEL,
         &Self::setSpinnerListItemRendererIconLabelStyles},
        {Kit::TextRenderer, THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL,
         &Self::setSpinnerListItemRendererAccessoryLabelStyles},
    });
}

Skin BaseKelvoTheme::pageIndicatorNormalSymbolFactory() const
{
    return Skin::image(textures.pageIndicatorNormalSkinTexture);
}

Skin BaseKelvoTheme::pageIndicatorSelectedSymbolFactory() const
{
    return Skin::image(textures.pageIndicatorSelectedSkinTexture);
}

void BaseKelvoTheme::layOutAsRow(Style& style) const
{
    style.horizontalAlign = Qt::AlignLeft;
    style.setPadding(smallGutterSize, gutterSize);
    style.setGap(gutterSize);
    style.iconPosition = Kit::Left;
    style.accessoryPosition = Kit::Right;
    style.accessoryGap = Style::INFINITE_GAP;
    style.minAccessoryGap = gutterSize;
    style.setMinSize(gridSize);
    style.setMinTouchSize(gridSize);
}

void BaseKelvoTheme::layOutAsGroupedListHeader(Style& style) const
{
    style.horizontalAlign = Qt::AlignLeft;
    style.setPadding(smallGutterSize, gutterSize);
    style.paddingLeft = smallGutterSize + gutterSize;
}

void BaseKelvoTheme::layOutPickerList(Style& style, SpinnerListRequest spinnerList) const
{
    style.popUpMode = isDesktop ? Kit::InCallout : Kit::InBottomDrawer;
    if (!isDesktop)
        style.spinnerList = spinnerList;
}

void BaseKelvoTheme::layOutPickerListPopUpList(Style& style, int requestedRowCount) const
{
    if (isDesktop) {
        style.minWidth = popUpFillSize;
        style.maxHeight = popUpFillSize;
    } else {
        style.skin = Skin::image(textures.backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, square(gridSize));
        style.setPadding(smallGutterSize);
        style.layout = ChildLayout{.horizontalAlign = Qt::AlignJustify, .requestedRowCount = requestedRowCount};
    }
    style.itemRendererStyleName = Kit::CHECK_ITEM_RENDERER;
}

void BaseKelvoTheme::setDateTimeSpinnerListStyles(Style& style) const
{
    setSpinnerListStyles(style);
    style.itemRendererStyleName = THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER;
}

void BaseKelvoTheme::setDateTimeSpinnerListItemRendererStyles(Style& style) const
{
    setSpinnerListItemRendererStyles(style);
    style.accessoryPosition = Kit::Left;
    style.setGap(smallGutterSize);
    style.accessoryGap = style.minAccessoryGap = smallGutterSize;
}

void BaseKelvoTheme::setGroupedListStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = Skin::quad(LIST_BACKGROUND_COLOR, square(gridSize));
}

void BaseKelvoTheme::setGroupedListHeaderRendererStyles(Style& style) const
{
    style.skin = Skin::quad(GROUPED_LIST_HEADER_BACKGROUND_COLOR, square(1));
    layOutAsGroupedListHeader(style);
}

void BaseKelvoTheme::setGroupedListFooterRendererStyles(Style& style) const
{
    style.skin = Skin::quad(GROUPED_LIST_FOOTER_BACKGROUND_COLOR, square(1));
    layOutAsGroupedListHeader(style);
    style.horizontalAlign = Qt::AlignHCenter;
    style.labelStyleName = THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL;
}

void BaseKelvoTheme::setGroupedListHeaderContentLabelStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
}

void BaseKelvoTheme::setGroupedListFooterContentLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setInsetGroupedListStyles(Style& style) const
{
    style.itemRendererStyleName = Kit::INSET_ITEM_RENDERER;
    style.firstItemRendererStyleName = Kit::INSET_FIRST_ITEM_RENDERER;
    style.lastItemRendererStyleName = Kit::INSET_LAST_ITEM_RENDERER;
    style.singleItemRendererStyleName = Kit::INSET_SINGLE_ITEM_RENDERER;
    style.headerStyleName = Kit::INSET_HEADER;
    style.footerStyleName = Kit::INSET_FOOTER;
    style.layout = ChildLayout{.padding = static_cast<qreal>(smallGutterSize),
                               .horizontalAlign = Qt::AlignJustify,
                               .verticalAlign = Qt::AlignTop,
                               .useVirtualLayout = true};
}

void BaseKelvoTheme::setInsetGroupedListItemRendererStyles(Style& style, const SkinTexture& upTexture,
                                                           const SkinTexture& selectedTexture,
                                                           const QRect& scale9Grid) const
{
    style.skin = Skin::image(upTexture, scale9Grid, square(gridSize));
    style.skin.selectedFace = style.skin.states[Kit::Down] = selectedTexture;
    layOutAsRow(style);
    style.paddingLeft = gutterSize + smallGutterSize;
}

void BaseKelvoTheme::setInsetGroupedListMiddleItemRendererStyles(Style& style) const
{
    setInsetGroupedListItemRendererStyles(style, textures.insetItemRendererUpSkinTexture,
                                          textures.insetItemRendererSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID);
}

void BaseKelvoTheme::setInsetGroupedListFirstItemRendererStyles(Style& style) const
{
    setInsetGroupedListItemRendererStyles(style, textures.insetItemRendererFirstUpSkinTexture,
                                          textures.insetItemRendererFirstSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
}

void BaseKelvoTheme::setInsetGroupedListLastItemRendererStyles(Style& style) const
{
    setInsetGroupedListItemRendererStyles(style, textures.insetItemRendererLastUpSkinTexture,
                                          textures.insetItemRendererLastSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
}

void BaseKelvoTheme::setInsetGroupedListSingleItemRendererStyles(Style& style) const
{
    setInsetGroupedListItemRendererStyles(style, textures.insetItemRendererSingleUpSkinTexture,
                                          textures.insetItemRendererSingleSelectedSkinTexture,
                                          INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
}

void BaseKelvoTheme::setInsetGroupedListHeaderRendererStyles(Style& style) const
{
    style.skin = Skin::quad(TRANSPARENT_QUAD_COLOR, square(1));
    layOutAsGroupedListHeader(style);
    style.setMinSize(controlSize);
}

void BaseKelvoTheme::setInsetGroupedListFooterRendererStyles(Style& style) const
{
    BaseKelvoTheme::setInsetGroupedListHeaderRendererStyles(style);
    style.horizontalAlign = Qt::AlignHCenter;
    style.labelStyleName = THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL;
}

void BaseKelvoTheme::setListStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = Skin::quad(LIST_BACKGROUND_COLOR, square(gridSize));
}

void BaseKelvoTheme::setItemRendererStyles(Style& style) const
{
    style.skin = Skin::image(textures.itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, square(gridSize));
    style.skin.selectedFace = style.skin.states[Kit::Down] = textures.itemRendererSelectedSkinTexture;
    layOutAsRow(style);
}

void BaseKelvoTheme::setDrillDownItemRendererStyles(Style& style) const
{
    setItemRendererStyles(style);
    style.itemHasAccessory = false;
    style.accessory = Skin::image(textures.listDrillDownAccessoryTexture);
    style.accessory.selectedFace = style.accessory.states[Kit::Down] = textures.listDrillDownAccessorySelectedTexture;
}

void BaseKelvoTheme::setCheckItemRendererStyles(Style& style) const
{
    style.skin = Skin::image(textures.itemRendererUpSkinTexture, ITEM_RENDERER_SCALE9_GRID, square(gridSize));
    style.skin.states[Kit::Down] = textures.itemRendererSelectedSkinTexture;
    // The unselected row holds the tick's place, so that its label does not move when it is selected.
    style.icon = Skin::quad(TRANSPARENT_QUAD_COLOR, textures.pickerListItemSelectedIconTexture.region.size());
    style.icon.selectedFace = textures.pickerListItemSelectedIconTexture;
    style.itemHasIcon = false;
    style.labelStyleName = THEME_STYLE_NAME_CHECK_ITEM_RENDERER_LABEL;
    style.iconLabelStyleName = THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ICON_LABEL;
    style.accessoryLabelStyleName = THEME_STYLE_NAME_CHECK_ITEM_RENDERER_ACCESSORY_LABEL;
    layOutAsRow(style);
    style.gap = Style::INFINITE_GAP;
    style.iconPosition = Kit::Right;
    style.accessoryPosition = Kit::Bottom;
    style.accessoryGap = style.minAccessoryGap = smallGutterSize;
    style.accessoryBeforeIcon = true;
}

void BaseKelvoTheme::setItemRendererLabelStyles(Style& style) const
{
    style.text = {.normal = largeLightElementFormat,
                  .disabled = largeDisabledElementFormat,
                  .selected = largeDarkElementFormat,
                  .states = {{Kit::Down, largeDarkElementFormat}}};
}

void BaseKelvoTheme::setItemRendererAccessoryLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat,
                  .disabled = disabledElementFormat,
                  .selected = darkElementFormat,
                  .states = {{Kit::Down, darkElementFormat}}};
}

void BaseKelvoTheme::setItemRendererIconLabelStyles(Style& style) const
{
    BaseKelvoTheme::setItemRendererAccessoryLabelStyles(style);
}

void BaseKelvoTheme::setCheckItemRendererLabelStyles(Style& style) const
{
    style.text = {.normal = largeLightElementFormat,
                  .disabled = largeDisabledElementFormat,
                  .states = {{Kit::Down, largeDarkElementFormat}}};
}

void BaseKelvoTheme::setCheckItemRendererAccessoryLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setCheckItemRendererIconLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setNumericStepperStyles(Style& style) const
{
    style.buttonsBesideInput = true;
    style.incrementLabel = u"+"_s;
    style.decrementLabel = u"-"_s;
}

void BaseKelvoTheme::setNumericStepperTextInputStyles(Style& style) const
{
    style.skin = Skin::image(textures.backgroundSkinTexture, DEFAULT_BACKGROUND_SCALE9_GRID, square(controlSize));
    style.skin.states = {{Kit::Disabled, textures.backgroundDisabledSkinTexture},
                         {Kit::Focused, textures.backgroundInsetFocusedSkinTexture}};
    style.textEditorKind = stepperTextEditorFactory();
    style.textEditorStyleName = THEME_STYLE_NAME_NUMERIC_STEPPER_TEXT_INPUT_EDITOR;
    sizeAsSmallControl(style);
    style.gap = smallControlGutterSize;
    style.setPadding(smallControlGutterSize, smallGutterSize);
    style.isEditable = false;
    style.isSelectable = false;
}

void BaseKelvoTheme::setNumericStepperTextInputEditorStyles(Style& style) const
{
    style.text = {.normal = lightUIElementFormat, .disabled = lightUIDisabledElementFormat};
    style.horizontalAlign = Qt::AlignHCenter;
}

void BaseKelvoTheme::setNumericStepperButtonStyles(Style& style) const
{
    setButtonStyles(style);
    style.keepDownStateOnRollOut = true;
}

void BaseKelvoTheme::setPageIndicatorStyles(Style& style) const
{
    style.normalSymbol = pageIndicatorNormalSymbolFactory();
    style.selectedSymbol = pageIndicatorSelectedSymbolFactory();
    style.gap = smallGutterSize;
    style.setPadding(smallGutterSize);
    style.setMinTouchSize(2 * smallControlSize);
}

void BaseKelvoTheme::setPickerListStyles(Style& style) const
{
    layOutPickerList(style, pickerListSpinnerListFactory());
}

void BaseKelvoTheme::setPickerListPopUpListStyles(Style& style) const
{
    layOutPickerListPopUpList(style, 4);
}

void BaseKelvoTheme::setPickerListButtonStyles(Style& style) const
{
    setButtonStyles(style);
    style.icon = {.defaultFace = textures.pickerListButtonIconTexture,
                  .selectedFace = textures.pickerListButtonSelectedIconTexture,
                  .states = {{Kit::Disabled, textures.pickerListButtonIconDisabledTexture}}};
    style.iconPosition = Kit::Right;
    style.gap = Style::INFINITE_GAP;
    style.minGap = gutterSize;
}

void BaseKelvoTheme::setSpinnerListStyles(Style& style) const
{
    setScrollerStyles(style);
    style.skin = Skin::image(textures.backgroundSkinTexture, SMALL_BACKGROUND_SCALE9_GRID);
    style.overlay =
        Skin::image(textures.spinnerListSelectionOverlaySkinTexture, SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID);
    style.itemRendererStyleName = THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER;
    style.setPadding(borderSize, 0);
}

void BaseKelvoTheme::setSpinnerListItemRendererStyles(Style& style) const
{
    style.skin = Skin::quad(TRANSPARENT_QUAD_COLOR, square(1));
    style.labelStyleName = THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_LABEL;
    style.iconLabelStyleName = THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ICON_LABEL;
    style.accessoryLabelStyleName = THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL;
    layOutAsRow(style);
    style.minWidth = 0;
}

void BaseKelvoTheme::setSpinnerListItemRendererLabelStyles(Style& style) const
{
    style.text = {.normal = largeLightElementFormat, .disabled = largeDisabledElementFormat};
}

void BaseKelvoTheme::setSpinnerListItemRendererIconLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

void BaseKelvoTheme::setSpinnerListItemRendererAccessoryLabelStyles(Style& style) const
{
    style.text = {.normal = lightElementFormat, .disabled = disabledElementFormat};
}

}  // namespace kelvo
