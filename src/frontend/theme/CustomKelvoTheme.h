/*
 * Declares a theme layer made of three linked parts: style names, the fonts and textures behind
 * them, and the setters that apply them. The names are constants that C++ and QML share, and
 * initializeStyleProviders pairs each with a setter. The initialize overrides fill the public
 * fields, which hold only defaults until then, so setters should not run earlier. The setters are
 * const and deliver their result through the Style they are given. A derived theme can override a
 * single setter, or load more textures through the hook, and keep the rest.
 */
#pragma once

#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/Colors.h"
#include "frontend/theme/kit/Skin.h"
#include "frontend/theme/kit/Style.h"
#include "frontend/theme/kit/TextFormat.h"
#include "platform/Text.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The app's own look on top of the base theme: its font sizes, italic text in the app's colours, white buttons, and
/// the named styles that screens give their labels and buttons.
class CustomKelvoTheme : public kelvo::BaseKelvoTheme
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString TEXT_STYLE_LARGE_ITALIC_BLACK MEMBER TEXT_STYLE_LARGE_ITALIC_BLACK CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_LARGE_ITALIC_BLUE MEMBER TEXT_STYLE_LARGE_ITALIC_BLUE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_LARGE_ITALIC_RED MEMBER TEXT_STYLE_LARGE_ITALIC_RED CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_LARGE_ITALIC_WHITE MEMBER TEXT_STYLE_LARGE_ITALIC_WHITE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_ITALIC_BLUE MEMBER TEXT_STYLE_REGULAR_ITALIC_BLUE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_ITALIC_BLACK MEMBER TEXT_STYLE_REGULAR_ITALIC_BLACK CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_ITALIC_GREY MEMBER TEXT_STYLE_REGULAR_ITALIC_GREY CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_ITALIC_WHITE MEMBER TEXT_STYLE_REGULAR_ITALIC_WHITE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_MEDIUM_ITALIC_BLACK MEMBER TEXT_STYLE_MEDIUM_ITALIC_BLACK CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER MEMBER TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_MEDIUM_ITALIC_BLUE MEMBER TEXT_STYLE_MEDIUM_ITALIC_BLUE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_MEDIUM_ITALIC_WHITE MEMBER TEXT_STYLE_MEDIUM_ITALIC_WHITE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_MEDIUM_ITALIC_GREY MEMBER TEXT_STYLE_MEDIUM_ITALIC_GREY CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_EXTRALARGE_NORMAL_WHITE MEMBER TEXT_STYLE_EXTRALARGE_NORMAL_WHITE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_NORMAL_WHITE MEMBER TEXT_STYLE_REGULAR_NORMAL_WHITE CONSTANT)
    Q_PROPERTY(QString TEXT_STYLE_REGULAR_NORMAL_BLACK_BOLD MEMBER TEXT_STYLE_REGULAR_NORMAL_BLACK_BOLD CONSTANT)
    Q_PROPERTY(QString BUTTON_STYLE_WHITE MEMBER BUTTON_STYLE_WHITE CONSTANT)
    Q_PROPERTY(QString BUTTON_STYLE_BLUE MEMBER BUTTON_STYLE_BLUE CONSTANT)
    Q_PROPERTY(QString BUTTON_STYLE_WHITE_WITH_BLUE_BORDER MEMBER BUTTON_STYLE_WHITE_WITH_BLUE_BORDER CONSTANT)
    Q_PROPERTY(QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE MEMBER BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE CONSTANT)
    Q_PROPERTY(QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE_ALIGN_RIGHT MEMBER
                   BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE_ALIGN_RIGHT CONSTANT)
    Q_PROPERTY(QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE MEMBER BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE CONSTANT)

public:
    // The style names below work as keys: a control and the style table must use the same
    // constant. Each one also has a Q_PROPERTY above, through which QML reads it, so a new name
    // needs both, along with a setter and a row in initializeStyleProviders.
    static inline const QString TEXT_STYLE_LARGE_ITALIC_BLACK = u"textStyleLargeItalicBlack"_s;
    static inline const QString TEXT_STYLE_LARGE_ITALIC_BLUE = u"textStyleLargeItalicBlue"_s;
    static inline const QString TEXT_STYLE_LARGE_ITALIC_RED = u"textStyleLargeItalicRed"_s;
    static inline const QString TEXT_STYLE_LARGE_ITALIC_WHITE = u"textStyleLargeItalicWhite"_s;
    static inline const QString TEXT_STYLE_REGULAR_ITALIC_BLUE = u"textStyleRegularItalicBlue"_s;
    static inline const QString TEXT_STYLE_REGULAR_ITALIC_BLACK = u"textStyleRegularItalicBlack"_s;
    static inline const QString TEXT_STYLE_REGULAR_ITALIC_GREY = u"textStyleRegularItalicGrey"_s;
    static inline const QString TEXT_STYLE_REGULAR_ITALIC_WHITE = u"textStyleRegularItalicWhite"_s;
    static inline const QString TEXT_STYLE_MEDIUM_ITALIC_BLACK = u"textStyleMediumItalicBlack"_s;
    // The fields below include no centred text format, so what sets this style apart from the
    // plain medium black one is left to its setter.
    static inline const QString TEXT_STYLE_MEDIUM_ITALIC_BLACK_CENTER = u"textStyleMediumItalicBlackCenter"_s;
    static inline const QString TEXT_STYLE_MEDIUM_ITALIC_BLUE = u"textStyleMediumItalicBlue"_s;
    static inline const QString TEXT_STYLE_MEDIUM_ITALIC_WHITE = u"textStyleMediumItalicWhite"_s;
    static inline const QString TEXT_STYLE_MEDIUM_ITALIC_GREY = u"textStyleMediumItalicGrey"_s;
    static inline const QString TEXT_STYLE_EXTRALARGE_NORMAL_WHITE = u"textStyleExtralargeNormalWhite"_s;
    static inline const QString TEXT_STYLE_REGULAR_NORMAL_WHITE = u"textStyleRegularNormalWhite"_s;
    // There is no bold format among the fields below either; this name too relies on its own
    // setter.
    static inline const QString TEXT_STYLE_REGULAR_NORMAL_BLACK_BOLD = u"textStyleRegularNormalBlackBold"_s;
    // The next three names are registered for buttons as a whole, while the BUTTON_TEXT_STYLE
    // names after them are registered for the text inside a button.
    static inline const QString BUTTON_STYLE_WHITE = u"buttonStyleWhite"_s;
    static inline const QString BUTTON_STYLE_BLUE = u"buttonStyleBlue"_s;
    static inline const QString BUTTON_STYLE_WHITE_WITH_BLUE_BORDER = u"buttonStyleWhiteWithBlueBorder"_s;
    static inline const QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE = u"buttonTextStyleMediumItalicBlue"_s;
    static inline const QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_BLUE_ALIGN_RIGHT =
        u"buttonTextStyleMediumItalicBlueAlignRight"_s;
    static inline const QString BUTTON_TEXT_STYLE_MEDIUM_ITALIC_WHITE = u"buttonTextStyleMediumItalicWhite"_s;

    // opaque splits the number into channels, so 0x008AB4 becomes red 0, green 138 and blue 180.
    // Blue, grey and white have the same values as BLUE, DARK_GREY and WHITE in Colors but are
    // written out again, so a change to one place does not reach the other.
    static constexpr QColor TEXT_COLOR_BLUE = opaque(0x008AB4);
    static constexpr QColor TEXT_COLOR_GREY = opaque(0x949494);
    // Darker than LIGHTGREY in Colors, which is 0xEAEDF1; the two are not interchangeable.
    static constexpr QColor TEXT_COLOR_LIGHTGREY = opaque(0xC4C4C4);
    static constexpr QColor TEXT_COLOR_RED = opaque(0xC71232);
    static constexpr QColor TEXT_COLOR_WHITE = opaque(0xFFFFFF);

    // Only constructs the object. The fields below stay at their defaults until initialize has
    // run.
    explicit CustomKelvoTheme(bool scaleToDPI = true);

    /// The scale of the run's theme; 1 until it has been initialised.
    [[nodiscard]] static qreal GLOBAL_SCALE();
    /// `length` times `GLOBAL_SCALE`.
    [[nodiscard]] static qreal scaler(qreal length);

    // Both sizes are 0 until initializeFonts stores the scaled values, which differ between
    // desktop and other devices: 20 or 24 for medium and 23 or 30 for extra large, before scaling.
    int mediumFontSize = 0;
    int extraLargeFontSize = 0;

    // The two fonts from which initializeFonts builds the text formats: Arial italic and upright
    // Arial.
    QFont italicFontDescription;
    QFont normalFontDescription;

    // Looked up in the atlas by initializeTextures, one for the button at rest and one for it
    // pressed.
    SkinTexture blueButtonUpSkinTexture;
    SkinTexture blueButtonDownSkinTexture;

    // Ready-made combinations of font, size and colour, all assigned in initializeFonts. A format
    // added here must be assigned there too, or it stays a default one.
    TextFormat largeItalicBlackFontFormat;
    TextFormat largeItalicBlueFontFormat;
    TextFormat largeItalicRedFontFormat;
    TextFormat largeItalicWhiteFontFormat;
    // The disabled formats repeat a size and font from this group and change only the colour to
    // TEXT_COLOR_DISABLED.
    TextFormat disabledLargeIItalicFontFormat;
    TextFormat regularItalicBlueFontFormat;
    TextFormat regularItalicBlackFontFormat;
    TextFormat regularItalicGreyFontFormat;
    TextFormat regularItalicLightGreyFontFormat;
    TextFormat regularItalicWhiteFontFormat;
    TextFormat disabledRegularItalicFontFormat;
    TextFormat mediumItalicBlackFontFormat;
    TextFormat mediumItalicBlueFontFormat;
    TextFormat mediumItalicWhiteFontFormat;
    TextFormat mediumItalicGreyFontFormat;
    TextFormat disabledMediumItalicFontFormat;
    TextFormat extraLargeNormalWhiteFontFormat;
    TextFormat disabledextraLargeNormalFontFormat;
    TextFormat regularNormalWhiteFontFormat;
    TextFormat disabledRegularNormalFontFormat;
    TextFormat textAreaTextFormat;

protected:
    // Asks for six rows and leaves the other fields of the request at their defaults. Being
    // static, it needs no theme object.
    static constexpr SpinnerListRequest customPickerListSpinnerListFactory() { return {.requestedRowCount = 6}; }

    // Needs the atlas to be set. A derived theme that overrides this must call it, or the blue
    // button textures stay empty.
    void initializeTextures() override;
    void initialize() override;
    /// A hook for a derived theme that brings textures of its own.
    virtual void loadCustomTextures() {}
    void initializeScale() override;
    // Sets its unscaled font sizes before it calls the base version, whereas the other initialize
    // overrides here call the base first.
    void initializeFonts() override;

    // The setters from here to the black bold one serve the named label styles. They are reached
    // through the table in initializeStyleProviders, not by their own names, so a new one has no
    // effect until it has a row there.
    virtual void setLargeItalicBlackLabelStyle(Style& style) const;
    virtual void setLargeItalicBlueLabelStyle(Style& style) const;
    virtual void setLargeItalicRedLabelStyle(Style& style) const;
    virtual void setLargeItalicWhiteLabelStyle(Style& style) const;
    virtual void setRegularItalicBlueLabelStyle(Style& style) const;
    virtual void setRegularItalicBlackLabelStyle(Style& style) const;
    virtual void setRegularItalicGreyLabelStyle(Style& style) const;
    virtual void setRegularItalicWhiteLabelStyle(Style& style) const;
    virtual void setMediumItalicBlackLabelStyle(Style& style) const;
    virtual void setMediumItalicBlackCenterLabelStyle(Style& style) const;
    virtual void setMediumItalicBlueLabelStyle(Style& style) const;
    virtual void setMediumItalicWhiteLabelStyle(Style& style) const;
    virtual void setMediumItalicGreyLabelStyle(Style& style) const;
    virtual void setExtraLargeNormalWhiteLabelStyle(Style& style) const;
    virtual void setRegularNormalWhiteLabelStyle(Style& style) const;
    // Registered for labels like the ones above, although its name does not say so.
    virtual void setRegularNormalBlackBoldStyle(Style& style) const;

    void initializeStyleProviders() override;

    // These replace setters of the base theme and have no row in this class's table, so they are
    // not tied to any of the style names above.
    void setButtonStyles(Style& style) const override;
    void setButtonLabelStyles(Style& style) const override;
    void setTextInputPromptStyles(Style& style) const override;
    void setTextInputTextEditorStyles(Style& style) const override;
    void setTextAreaTextEditorStyles(Style& style) const override;
    void setPickerListStyles(Style& style) const override;
    void setPopUpHeaderStyles(Style& style) const override;
    void setSpinnerListItemRendererLabelStyles(Style& style) const override;
    void setPickerListPopUpListStyles(Style& style) const override;
    void setPickerListButtonStyles(Style& style) const override;

    // White, blue and blue-bordered are the looks of the button itself; the label setters that
    // follow style the text on it.
    virtual void setWhiteButtonStyle(Style& style) const;
    virtual void setBlueButtonStyle(Style& style) const;
    virtual void setBlueBorderButtonStyle(Style& style) const;
    // The names follow the button, not the text: this setter is registered under the medium italic
    // blue text style, and setBlueButtonLabelStyle under the white one.
    virtual void setWhiteButtonLabelStyle(Style& style) const;
    virtual void setWhiteButtonLabelAlignRightStyle(Style& style) const;
    virtual void setBlueButtonLabelStyle(Style& style) const;

    void setCalloutStyles(Style& style) const override;

private:
    // Takes the two textures and the name of the label style as parameters, so that one helper can
    // serve several buttons. It is private and not virtual, so derived themes change a button
    // through the setters above.
    void skinNamedButton(Style& style, const SkinTexture& up, const SkinTexture& down,
                         const QString& labelStyleName) const;
};

}  // namespace kelvo
