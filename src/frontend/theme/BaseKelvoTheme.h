/*
 * Holds the look of the app as plain values and turns them into control styles. The values build
 * on each other: the DPI gives the scale, the scale gives the sizes in whole pixels, and the font
 * sizes together with the fonts give the text formats. The style setters fill the `Style` they are
 * handed and, being const, leave these values alone. A derived theme supplies the atlas and the
 * unscaled font sizes before `initialize` runs the virtual steps in the order that these
 * dependencies ask for.
 */
#pragma once

#include "frontend/theme/ThemeConstants.h"
#include "frontend/theme/ThemeTextures.h"
#include "frontend/theme/kit/Kit.h"
#include "frontend/theme/kit/Skin.h"
#include "frontend/theme/kit/SkinAtlas.h"
#include "frontend/theme/kit/Style.h"
#include "frontend/theme/kit/StyleNameFunctionTheme.h"
#include "frontend/theme/kit/TextFormat.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvo {

/// The base of the app's theme: one scale, the sizes, fonts and textures that follow from it, and a style function
/// for every control of the kit. Nothing here changes once `initialize` has run.
///
/// The style functions are defined in `styles/`: those of buttons, of lists and of containers in a file each.
class BaseKelvoTheme : public kelvo::StyleNameFunctionTheme, public ThemeConstants
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal scale MEMBER scale CONSTANT)
    Q_PROPERTY(bool isDesktop MEMBER isDesktop CONSTANT)

public:
    // With `scaleToDPI` false the scale is 1 on every device; with true, phones and tablets are
    // scaled against the reference DPI. The constructor doesn't call `initialize`, as virtual
    // calls made here wouldn't reach the overrides of a derived theme. Until it has run, the sizes
    // below are 0.
    explicit BaseKelvoTheme(bool scaleToDPI = true);

    /// 1 on desktops; on phones and tablets the screen's whole DPI over `ORIGINAL_DPI_IPAD_RETINA`.
    [[nodiscard]] static qreal screenScale();

    // Releases the atlas before the base class clears up, so the theme can't supply textures any
    // more.
    void dispose() override;

    // Fixed at construction. It chooses between two sets of basic sizes, such as a grid of 48 or
    // 58, and keeps the scale at 1 on desktops.
    const bool isDesktop;
    // QML sees this as a constant without a change signal, so a binding that reads it before
    // `initializeScale` keeps the 1. The sizes below already contain the scale and must not be
    // multiplied by it again.
    qreal scale = 1;
    /// Made by the concrete theme before the initialisation runs.
    std::shared_ptr<SkinAtlas> atlas;
    // Finds textures by name in `atlas`. Its function points back to this theme, so a copy of it
    // must not be used for longer than the theme lives.
    ThemeTextures textures;

    // This and the sizes that follow are in whole pixels, each rounded on its own after scaling.
    // `initializeDimensions` sets them, so a style that is filled earlier would get zeros.
    int gridSize = 0;
    int smallGutterSize = 0;
    int smallControlGutterSize = 0;
    int gutterSize = 0;
    // 30 on desktops and 34 elsewhere, before scaling.
    int controlSize = 0;
    // 24 on desktops but 42 elsewhere, before scaling: at a scale of 0.5 that makes 21 pixels, and
    // on a desktop 24.
    int checkSize = 0;
    int smallControlSize = 0;
    int scrollBarGutterSize = 0;
    int popUpFillSize = 0;
    int calloutBackgroundMinSize = 0;
    int borderSize = 0;
    // Computed from `gridSize` and `gutterSize`, so it has to be set after both. On desktops it is
    // 3 * 48 + 2 * 30 = 204.
    int wideControlSize = 0;
    // `initializeDimensions` of this class leaves it at 0; a derived theme that wants a gap sets
    // it itself.
    int calloutArrowOverlapGap = 0;

    // The unscaled font sizes, which a derived theme assigns before `initializeFonts` of this class runs.
    int FONT_SIZE_LARGE = 0;
    int FONT_SIZE_REGULAR = 0;
    int FONT_SIZE_SMALL = 0;

    // The scaled counterparts of the three sizes above, and the ones that go into the formats. A
    // raw size that was left at 0 gives 0 here too.
    int largeFontSize = 0;
    int regularFontSize = 0;
    int smallFontSize = 0;

    // Both fonts come from `embeddedFont` and carry no size of their own choosing; the size is
    // added when a format is built.
    QFont regularFontDescription;
    QFont boldFontDescription;

    // `initializeFonts` builds the formats from a font, a scaled size and a colour. The header
    // formats and those with UI in their names use the bold font, the others down to
    // `largeDisabledElementFormat` the regular one.
    TextFormat headerElementFormat;
    TextFormat headerDisabledElementFormat;
    TextFormat darkUIElementFormat;
    TextFormat lightUIElementFormat;
    TextFormat selectedUIElementFormat;
    // Differs from the next format in colour only: `TEXT_COLOR_DISABLED` here,
    // `TEXT_COLOR_DARK_DISABLED` there.
    TextFormat lightUIDisabledElementFormat;
    TextFormat darkUIDisabledElementFormat;
    TextFormat largeUIDarkElementFormat;
    TextFormat largeUIDarkDisabledElementFormat;
    TextFormat darkElementFormat;
    TextFormat lightElementFormat;
    TextFormat disabledElementFormat;
    TextFormat smallLightElementFormat;
    TextFormat smallDisabledElementFormat;
    TextFormat largeDarkElementFormat;
    TextFormat largeLightElementFormat;
    TextFormat largeDisabledElementFormat;
    // The two scroll text formats use the device's sans-serif font instead of the embedded one, at
    // the regular size.
    TextFormat scrollTextTextFormat;
    TextFormat scrollTextDisabledTextFormat;

protected:
    /// Stands where a control needs a skin or a placeholder that shows nothing.
    static constexpr QColor TRANSPARENT_QUAD_COLOR{0xFF, 0x00, 0xFF, 0};

    // The kit makes a control's parts itself, so a factory only says which part it wants.
    static constexpr Kit::Kind textRendererFactory() { return Kit::TextRenderer; }
    // `initializeGlobals` makes this the default kind of editor, while text areas and steppers
    // have kinds of their own below.
    static constexpr Kit::Kind textEditorFactory() { return Kit::NativeTextEditor; }
    static constexpr Kit::Kind textAreaTextEditorFactory() { return Kit::TextAreaEditor; }
    static constexpr Kit::Kind stepperTextEditorFactory() { return Kit::TextBlockTextEditor; }
    static constexpr Kit::Kind scrollBarFactory() { return Kit::SimpleScrollBar; }
    // An empty request, in which every field keeps its default.
    static constexpr SpinnerListRequest pickerListSpinnerListFactory() { return {}; }
    static Skin popUpOverlayFactory();

    /// The embedded font with one of the three font names.
    static QFont embeddedFont(const QString& fontName);
    // `alpha` runs from 0, invisible, to 1, opaque. The colour is taken by value, so the constant
    // that is passed in stays as it is.
    static QColor withAlpha(QColor color, float alpha);
    static constexpr QSizeF square(qreal size) { return {size, size}; }

    // Needs the atlas and the unscaled font sizes to be there. An override that adds steps has to
    // keep the order of this one, since no step checks whether the values it reads have been set.
    virtual void initialize();
    virtual void initializeStage();
    // Reads `smallGutterSize` for the callout padding, so it must follow `initializeDimensions`.
    virtual void initializeGlobals();
    // Has to run before anything calls `scaled`; sizes computed earlier would be taken at a scale
    // of 1.
    virtual void initializeScale();
    // An override that derives further sizes from these should call this one first, or it would
    // reckon with zeros.
    virtual void initializeDimensions();
    // An override can assign the unscaled font sizes and then call this one, which scales them and
    // builds the formats.
    virtual void initializeFonts();
    // Stores only the lookup function and fetches no texture, so a missing one doesn't show here.
    virtual void initializeTextures();
    virtual void initializeStyleProviders();

    // Unlike the static factories above, these two can be overridden and have access to the
    // theme's sizes and textures.
    [[nodiscard]] virtual Skin pageIndicatorNormalSymbolFactory() const;
    [[nodiscard]] virtual Skin pageIndicatorSelectedSymbolFactory() const;

    /// `size` times the scale, to the nearest pixel.
    [[nodiscard]] int scaled(qreal size) const;
    /// A skin of `controlSize` square over button textures.
    [[nodiscard]] Skin buttonSkin(const SkinTexture& up, const SkinTexture& down) const;
    /// Gives the skin of a toggle button its selected faces; leaves that of a plain button alone.
    void addToggleFaces(Style& style, const SkinTexture& selected) const;
    // The request is taken by value, so it can be adjusted here without touching the caller's.
    void layOutPickerList(Style& style, SpinnerListRequest spinnerList) const;
    void layOutPickerListPopUpList(Style& style, int requestedRowCount) const;
    void skinCallout(Style& style) const;

    // Buttons and toggles.
    virtual void setScrollerStyles(Style& style) const;
    // This setter and the ones that follow are const and virtual: they put their results into
    // `style` and can't assign to the theme's members, and a derived theme can replace any one of
    // them alone. An override that means to add to a look rather than replace it has to call the
    // base's version itself.
    virtual void setSimpleButtonStyles(Style& style) const;
    virtual void setBaseButtonStyles(Style& style) const;
    virtual void setButtonStyles(Style& style) const;
    virtual void setButtonLabelStyles(Style& style) const;
    virtual void setCallToActionButtonStyles(Style& style) const;
    virtual void setQuietButtonStyles(Style& style) const;
    virtual void setQuietButtonLabelStyles(Style& style) const;
    virtual void setDangerButtonStyles(Style& style) const;
    virtual void setBackButtonStyles(Style& style) const;
    virtual void setForwardButtonStyles(Style& style) const;
    virtual void setButtonGroupStyles(Style& style) const;
    virtual void setButtonGroupButtonStyles(Style& style) const;
    virtual void setButtonGroupButtonLabelStyles(Style& style) const;
    virtual void setCheckStyles(Style& style) const;
    virtual void setCheckLabelStyles(Style& style) const;
    virtual void setRadioStyles(Style& style) const;
    virtual void setRadioLabelStyles(Style& style) const;
    virtual void setSliderStyles(Style& style) const;
    virtual void setHorizontalSliderMinimumTrackStyles(Style& style) const;
    virtual void setHorizontalSliderMaximumTrackStyles(Style& style) const;
    virtual void setVerticalSliderMinimumTrackStyles(Style& style) const;
    virtual void setVerticalSliderMaximumTrackStyles(Style& style) const;
    virtual void setTabBarStyles(Style& style) const;
    virtual void setTabStyles(Style& style) const;
    virtual void setTabLabelStyles(Style& style) const;
    virtual void setToggleSwitchStyles(Style& style) const;
    virtual void setToggleSwitchTrackStyles(Style& style) const;
    virtual void setToggleSwitchOffLabelStyles(Style& style) const;
    virtual void setToggleSwitchOnLabelStyles(Style& style) const;
    virtual void setPlayPauseToggleButtonStyles(Style& style) const;
    virtual void setOverlayPlayPauseToggleButtonStyles(Style& style) const;
    virtual void setFullScreenToggleButtonStyles(Style& style) const;
    virtual void setMuteToggleButtonStyles(Style& style) const;
    virtual void setSeekSliderStyles(Style& style) const;
    virtual void setSeekSliderThumbStyles(Style& style) const;
    virtual void setSeekSliderMinimumTrackStyles(Style& style) const;
    virtual void setSeekSliderMaximumTrackStyles(Style& style) const;
    virtual void setVolumeSliderStyles(Style& style) const;
    virtual void setVolumeSliderThumbStyles(Style& style) const;
    virtual void setVolumeSliderMinimumTrackStyles(Style& style) const;
    virtual void setVolumeSliderMaximumTrackStyles(Style& style) const;

    // Lists and pickers.
    virtual void setDateTimeSpinnerListStyles(Style& style) const;
    virtual void setDateTimeSpinnerListItemRendererStyles(Style& style) const;
    virtual void setGroupedListStyles(Style& style) const;
    virtual void setGroupedListHeaderRendererStyles(Style& style) const;
    virtual void setGroupedListFooterRendererStyles(Style& style) const;
    virtual void setGroupedListHeaderContentLabelStyles(Style& style) const;
    virtual void setGroupedListFooterContentLabelStyles(Style& style) const;
    virtual void setInsetGroupedListStyles(Style& style) const;
    // Takes the two textures and their grid besides the style, so one function can serve rows of
    // different shapes. The grid marks the middle of a texture, which stretches, while the corners
    // outside it keep their size. The four setters after it, for the middle, first, last and
    // single row, take a style only.
    virtual void setInsetGroupedListItemRendererStyles(Style& style, const SkinTexture& upTexture,
                                                       const SkinTexture& selectedTexture,
                                                       const QRect& scale9Grid) const;
    virtual void setInsetGroupedListMiddleItemRendererStyles(Style& style) const;
    virtual void setInsetGroupedListFirstItemRendererStyles(Style& style) const;
    virtual void setInsetGroupedListLastItemRendererStyles(Style& style) const;
    virtual void setInsetGroupedListSingleItemRendererStyles(Style& style) const;
    virtual void setInsetGroupedListHeaderRendererStyles(Style& style) const;
    virtual void setInsetGroupedListFooterRendererStyles(Style& style) const;
    virtual void setListStyles(Style& style) const;
    virtual void setItemRendererStyles(Style& style) const;
    virtual void setDrillDownItemRendererStyles(Style& style) const;
    virtual void setCheckItemRendererStyles(Style& style) const;
    virtual void setItemRendererLabelStyles(Style& style) const;
    virtual void setItemRendererAccessoryLabelStyles(Style& style) const;
    virtual void setItemRendererIconLabelStyles(Style& style) const;
    virtual void setCheckItemRendererLabelStyles(Style& style) const;
    virtual void setCheckItemRendererAccessoryLabelStyles(Style& style) const;
    virtual void setCheckItemRendererIconLabelStyles(Style& style) const;
    virtual void setNumericStepperStyles(Style& style) const;
    virtual void setNumericStepperTextInputStyles(Style& style) const;
    virtual void setNumericStepperTextInputEditorStyles(Style& style) const;
    virtual void setNumericStepperButtonStyles(Style& style) const;
    virtual void setPageIndicatorStyles(Style& style) const;
    virtual void setPickerListStyles(Style& style) const;
    virtual void setPickerListPopUpListStyles(Style& style) const;
    virtual void setPickerListButtonStyles(Style& style) const;
    virtual void setSpinnerListStyles(Style& style) const;
    virtual void setSpinnerListItemRendererStyles(Style& style) const;
    virtual void setSpinnerListItemRendererLabelStyles(Style& style) const;
    virtual void setSpinnerListItemRendererIconLabelStyles(Style& style) const;
    virtual void setSpinnerListItemRendererAccessoryLabelStyles(Style& style) const;

    // Text, pop-ups and containers.
    virtual void setAlertStyles(Style& style) const;
    virtual void setAlertButtonGroupStyles(Style& style) const;
    virtual void setAlertButtonGroupButtonStyles(Style& style) const;
    virtual void setAlertMessageTextRendererStyles(Style& style) const;
    virtual void setCalloutStyles(Style& style) const;
    virtual void setDangerCalloutStyles(Style& style) const;
    virtual void setDrawersStyles(Style& style) const;
    virtual void setHeaderStyles(Style& style) const;
    virtual void setHeaderTitleStyles(Style& style) const;
    virtual void setLabelTextRendererStyles(Style& style) const;
    virtual void setHeadingLabelStyles(Style& style) const;
    virtual void setHeadingLabelTextRendererStyles(Style& style) const;
    virtual void setDetailLabelStyles(Style& style) const;
    virtual void setDetailLabelTextRendererStyles(Style& style) const;
    virtual void setToolbarLayoutGroupStyles(Style& style) const;
    virtual void setPanelStyles(Style& style) const;
    virtual void setPopUpHeaderStyles(Style& style) const;
    virtual void setPanelScreenStyles(Style& style) const;
    virtual void setPanelScreenHeaderStyles(Style& style) const;
    virtual void setProgressBarStyles(Style& style) const;
    virtual void setScrollContainerStyles(Style& style) const;
    virtual void setToolbarScrollContainerStyles(Style& style) const;
    virtual void setScrollScreenStyles(Style& style) const;
    virtual void setScrollTextStyles(Style& style) const;
    virtual void setSimpleScrollBarStyles(Style& style) const;
    virtual void setHorizontalSimpleScrollBarThumbStyles(Style& style) const;
    virtual void setVerticalSimpleScrollBarThumbStyles(Style& style) const;
    virtual void setTextAreaStyles(Style& style) const;
    virtual void setTextAreaTextEditorStyles(Style& style) const;
    virtual void setTextAreaErrorCalloutStyles(Style& style) const;
    virtual void setTextCalloutStyles(Style& style) const;
    virtual void setTextCalloutTextRendererStyles(Style& style) const;
    virtual void setBaseTextInputStyles(Style& style) const;
    virtual void setTextInputStyles(Style& style) const;
    virtual void setTextInputTextEditorStyles(Style& style) const;
    virtual void setTextInputPromptStyles(Style& style) const;
    virtual void setTextInputErrorCalloutStyles(Style& style) const;
    virtual void setSearchTextInputStyles(Style& style) const;

private:
    // `initializeStyleProviders` calls these three in this order. They are private and not
    // virtual, so a derived theme adds its own registrations by overriding that method and calling
    // the base's version in it.
    void registerButtonStyles();
    void registerListStyles();
    void registerContainerStyles();

    // The helpers from here on are for this class alone; a derived theme can use `scaled`,
    // `buttonSkin` and the other protected ones instead.
    void sizeAsSmallControl(Style& style) const;
    void layOutAsLargeButton(Style& style) const;
    void layOutAsRow(Style& style) const;
    void layOutAsGroupedListHeader(Style& style) const;
    void skinTrack(Style& style, const QSizeF& size) const;
    // Needs four textures, because the button has two states, plain and selected, and each has a
    // face for up and one for down.
    void skinMediaButton(Style& style, const SkinTexture& up, const SkinTexture& down, const SkinTexture& selectedUp,
                         const SkinTexture& selectedDown) const;
    void skinMediaTrack(Style& style, const Skin& skin) const;
    [[nodiscard]] Skin tiledHeaderSkin(const SkinTexture& texture) const;
    [[nodiscard]] Skin insetSkin(const SkinTexture& disabled, const QSizeF& size) const;

    // `initializeScale` passes it to `originalDPI`, so a change after that has no effect on the
    // scale.
    bool _scaleToDPI;
    /// The DPI at which the scale is 1.
    int _originalDPI = 0;
};

}  // namespace kelvo
