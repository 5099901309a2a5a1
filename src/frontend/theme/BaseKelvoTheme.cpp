/*
 * Works out the scale and the values that follow from it, and keeps them in the theme's members
 * for the style functions. `scaledDPI` is the one source of density: `screenScale` uses it without
 * a theme, `initializeScale` for the member of a theme, and both divide it by the reference from
 * `originalDPI`. `initialize` then runs its steps in a fixed order, because later ones read what
 * earlier ones stored.
 */
#include "frontend/theme/BaseKelvoTheme.h"

#include "core/helper/Capabilities_helper.h"
#include "core/utils/Numbers.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

namespace kelvo {
namespace {

/// The dots per inch of the layout's own pixels. A screen's density counts its own pixels, of which a layout pixel
/// takes the device pixel ratio on a side; Qt reports the density of layout pixels already.
int scaledDPI()
{
    // Without a screen or given facts the density is 0, and the final `max` lifts it to 1, so that
    // it can serve as a divisor. For a reported 160 dots per inch at a ratio of 2, `deviceDPI` is
    // 320 and the result 160 again. A given DPI of 480 with a given ratio of 3 also ends at 160.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double reportedRatio = screen ? screen->devicePixelRatio() : 1;
    const double deviceDPI =
        platformFacts().screenDPI.value_or(screen ? screen->physicalDotsPerInch() * reportedRatio : 0);
    const double ratio = platformFacts().devicePixelRatio.value_or(reportedRatio);
    return std::max(1, toInteger<int>(deviceDPI / ratio));
}

int originalDPI(bool scaleToDPI)
{
    // On desktops, or with scaling off, the reference is the screen's own DPI, so dividing by it
    // gives exactly 1.
    return scaleToDPI && !Capabilities_helper::isDesktop() ? BaseKelvoTheme::ORIGINAL_DPI_IPAD_RETINA : scaledDPI();
}

QString loadFamily(const QString& fontFile)
{
    // A file that can't be loaded gets the id -1, which has no families; `value(0)` then gives an
    // empty name.
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile)).value(0);
}

QFont deviceSansFont()
{
    QFont font(u"sans-serif"_s);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

BaseKelvoTheme::BaseKelvoTheme(bool scaleToDPI) : isDesktop(Capabilities_helper::isDesktop()), _scaleToDPI(scaleToDPI)
{
}

qreal BaseKelvoTheme::screenScale()
{
    // The cast comes before the division, as whole numbers would turn a scale below 1 into 0.
    return static_cast<qreal>(scaledDPI()) / originalDPI(true);
}

void BaseKelvoTheme::dispose()
{
    // This gives up only the theme's own share of the atlas. Nothing may be looked up through
    // `textures` afterwards, because the lookup goes through this pointer.
    atlas.reset();
    StyleNameFunctionTheme::dispose();
}

Skin BaseKelvoTheme::popUpOverlayFactory()
{
    return Skin::quad(withAlpha(MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA), square(100));
}

QFont BaseKelvoTheme::embeddedFont(const QString& fontName)
{
    // The font database belongs to the process and keeps a copy of every file that it is given, so once is enough.
    static const QHash<QString, QString> FAMILIES = {
        {FONT_NAME_ARIAL, loadFamily(FONT_ARIAL)},
        {FONT_NAME_ARIAL_BOLD, loadFamily(FONT_ARIAL_BOLD)},
        {FONT_NAME_ARIAL_ITALIC, loadFamily(FONT_ARIAL_ITALIC)},
    };
    QFont font(FAMILIES.value(fontName));
    font.setBold(fontName == FONT_NAME_ARIAL_BOLD);
    font.setItalic(fontName == FONT_NAME_ARIAL_ITALIC);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor BaseKelvoTheme::withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

int BaseKelvoTheme::scaled(qreal size) const
{
    // At a scale of 0.8 a size of 58 gives 46.4 and so 46 pixels.
    return roundToInteger<int>(size * scale);
}

void BaseKelvoTheme::initialize()
{
    // The scale comes first because `scaled` multiplies by it. The globals copy `smallGutterSize`
    // and so follow the dimensions, and the styles are registered once all values are there.
    initializeScale();
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseKelvoTheme::initializeStage()
{
    stageColor = PRIMARY_BACKGROUND_COLOR;
}

void BaseKelvoTheme::initializeGlobals()
{
    defaultTextRendererKind = textRendererFactory();
    defaultTextEditorKind = textEditorFactory();
    popUpOverlay = popUpOverlayFactory();
    calloutStagePadding = smallGutterSize;
}

void BaseKelvoTheme::initializeScale()
{
    _originalDPI = originalDPI(_scaleToDPI);
    scale = static_cast<qreal>(scaledDPI()) / _originalDPI;
}

void BaseKelvoTheme::initializeDimensions()
{
    gridSize = scaled(isDesktop ? 48 : 58);
    smallGutterSize = scaled(24);
    smallControlGutterSize = scaled(15);
    gutterSize = scaled(30);
    controlSize = scaled(isDesktop ? 30 : 34);
    checkSize = scaled(isDesktop ? 24 : 42);
    smallControlSize = scaled(12);
    scrollBarGutterSize = scaled(8);
    popUpFillSize = scaled(1);
    calloutBackgroundMinSize = scaled(1);
    // Summed from sizes that are already rounded, so it matches three grid cells and two gutters
    // to the pixel. On a phone at 0.8 that is 3 * 46 + 2 * 24 = 186, where scaling the sum of 234
    // would give 187.
    wideControlSize = 3 * gridSize + 2 * gutterSize;
    borderSize = scaled(2);
}

void BaseKelvoTheme::initializeFonts()
{
    smallFontSize = scaled(FONT_SIZE_SMALL);
    regularFontSize = scaled(FONT_SIZE_REGULAR);
    largeFontSize = scaled(FONT_SIZE_LARGE);

    scrollTextTextFormat = TextFormat::of(deviceSansFont(), regularFontSize, TEXT_COLOR_DARK);
    scrollTextDisabledTextFormat = TextFormat::of(deviceSansFont(), regularFontSize, TEXT_COLOR_DISABLED);

    regularFontDescription = embeddedFont(FONT_NAME_ARIAL);
    boldFontDescription = embeddedFont(FONT_NAME_ARIAL_BOLD);

    headerElementFormat = TextFormat::of(boldFontDescription, largeFontSize, TEXT_COLOR_DARK);
    headerDisabledElementFormat = TextFormat::of(boldFontDescription, largeFontSize, TEXT_COLOR_DISABLED);
    darkUIElementFormat = TextFormat::of(boldFontDescription, regularFontSize, TEXT_COLOR_DARK);
    lightUIElementFormat = TextFormat::of(boldFontDescription, regularFontSize, TEXT_COLOR_LIGHT);
    selectedUIElementFormat = TextFormat::of(boldFontDescription, regularFontSize, TEXT_COLOR_SELECTED);
    lightUIDisabledElementFormat = TextFormat::of(boldFontDescription, regularFontSize, TEXT_COLOR_DISABLED);
    darkUIDisabledElementFormat = TextFormat::of(boldFontDescription, regularFontSize, TEXT_COLOR_DARK_DISABLED);
    largeUIDarkElementFormat = TextFormat::of(boldFontDescription, largeFontSize, TEXT_COLOR_DARK);
    largeUIDarkDisabledElementFormat = TextFormat::of(boldFontDescription, largeFontSize, TEXT_COLOR_DARK_DISABLED);
    darkElementFormat = TextFormat::of(regularFontDescription, regularFontSize, TEXT_COLOR_DARK);
    lightElementFormat = TextFormat::of(regularFontDescription, regularFontSize, TEXT_COLOR_LIGHT);
    disabledElementFormat = TextFormat::of(regularFontDescription, regularFontSize, TEXT_COLOR_DISABLED);
    smallLightElementFormat = TextFormat::of(regularFontDescription, smallFontSize, TEXT_COLOR_LIGHT);
    smallDisabledElementFormat = TextFormat::of(regularFontDescription, smallFontSize, TEXT_COLOR_DISABLED);
    largeDarkElementFormat = TextFormat::of(regularFontDescription, largeFontSize, TEXT_COLOR_DARK);
    largeLightElementFormat = TextFormat::of(regularFontDescription, largeFontSize, TEXT_COLOR_LIGHT);
    largeDisabledElementFormat = TextFormat::of(regularFontDescription, largeFontSize, TEXT_COLOR_DISABLED);
}

void BaseKelvoTheme::initializeTextures()
{
    // The function reads `atlas` at each lookup, not now. It holds a bare pointer to the theme, so
    // it must not be called once the theme is gone.
    textures = ThemeTextures{.find = [this](const QString& name) { return atlas->getTexture(name); }};
}

void BaseKelvoTheme::initializeStyleProviders()
{
    registerButtonStyles();
    registerListStyles();
    registerContainerStyles();
}

}  // namespace kelvo
