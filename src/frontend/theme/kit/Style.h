#pragma once

#include "frontend/theme/kit/Kit.h"
#include "frontend/theme/kit/Skin.h"
#include "frontend/theme/kit/TextFormat.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <limits>
#include <optional>

namespace kelvo {

/// How a container lines up its children. `Qt::AlignJustify` stretches them across the container.
struct ChildLayout
{
    Qt::Orientation direction = Qt::Vertical;
    qreal padding = 0;
    qreal gap = 0;
    Qt::AlignmentFlag horizontalAlign = Qt::AlignLeft;
    Qt::AlignmentFlag verticalAlign = Qt::AlignTop;
    bool useVirtualLayout = true;
    /// 0 asks for no particular count.
    int requestedRowCount = 0;

    bool operator==(const ChildLayout&) const = default;
};

/// The spinner list that a picker list opens.
struct SpinnerListRequest
{
    /// The rows that show at a time.
    int requestedRowCount = 5;

    bool operator==(const SpinnerListRequest&) const = default;
};

/// The look of one control. A theme's style function fills it and a control of the kit draws it; what the kit's QML
/// reads is a property.
struct Style
{
    Q_GADGET
    QML_VALUE_TYPE(controlStyle)
    Q_PROPERTY(kelvo::Skin skin MEMBER skin CONSTANT)
    Q_PROPERTY(kelvo::Skin icon MEMBER icon CONSTANT)
    Q_PROPERTY(kelvo::Skin accessory MEMBER accessory CONSTANT)
    Q_PROPERTY(kelvo::Skin fill MEMBER fill CONSTANT)
    Q_PROPERTY(kelvo::Skin overlay MEMBER overlay CONSTANT)
    Q_PROPERTY(kelvo::Skin divider MEMBER divider CONSTANT)
    Q_PROPERTY(kelvo::Skin topArrow MEMBER topArrow CONSTANT)
    Q_PROPERTY(kelvo::Skin rightArrow MEMBER rightArrow CONSTANT)
    Q_PROPERTY(kelvo::Skin bottomArrow MEMBER bottomArrow CONSTANT)
    Q_PROPERTY(kelvo::Skin leftArrow MEMBER leftArrow CONSTANT)
    Q_PROPERTY(kelvo::Skin normalSymbol MEMBER normalSymbol CONSTANT)
    Q_PROPERTY(kelvo::Skin selectedSymbol MEMBER selectedSymbol CONSTANT)
    Q_PROPERTY(qreal paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(qreal paddingBottom MEMBER paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(qreal outerPadding MEMBER outerPadding CONSTANT)
    Q_PROPERTY(qreal gap MEMBER gap CONSTANT)
    Q_PROPERTY(qreal minGap MEMBER minGap CONSTANT)
    Q_PROPERTY(qreal accessoryGap MEMBER accessoryGap CONSTANT)
    Q_PROPERTY(qreal minAccessoryGap MEMBER minAccessoryGap CONSTANT)
    Q_PROPERTY(qreal titleGap MEMBER titleGap CONSTANT)
    Q_PROPERTY(qreal arrowGap MEMBER arrowGap CONSTANT)
    Q_PROPERTY(qreal minWidth MEMBER minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(qreal minTouchWidth MEMBER minTouchWidth CONSTANT)
    Q_PROPERTY(qreal minTouchHeight MEMBER minTouchHeight CONSTANT)
    Q_PROPERTY(int horizontalAlign MEMBER horizontalAlign CONSTANT)
    Q_PROPERTY(int verticalAlign MEMBER verticalAlign CONSTANT)
    Q_PROPERTY(int iconPosition MEMBER iconPosition CONSTANT)
    Q_PROPERTY(int accessoryPosition MEMBER accessoryPosition CONSTANT)
    Q_PROPERTY(bool fillsOwnerWidth MEMBER fillsOwnerWidth CONSTANT)
    Q_PROPERTY(bool hasLabel MEMBER hasLabel CONSTANT)
    Q_PROPERTY(bool wordWrap MEMBER wordWrap CONSTANT)
    Q_PROPERTY(bool isEditable MEMBER isEditable CONSTANT)
    Q_PROPERTY(bool isSelectable MEMBER isSelectable CONSTANT)
    Q_PROPERTY(int textEditorKind MEMBER textEditorKind CONSTANT)
    Q_PROPERTY(int popUpMode MEMBER popUpMode CONSTANT)
    Q_PROPERTY(int spinnerRowCount READ spinnerRowCount CONSTANT)
    Q_PROPERTY(QString labelStyleName MEMBER labelStyleName CONSTANT)
    Q_PROPERTY(QString textEditorStyleName MEMBER textEditorStyleName CONSTANT)
    Q_PROPERTY(QString buttonStyleName MEMBER buttonStyleName CONSTANT)
    Q_PROPERTY(QString listStyleName MEMBER listStyleName CONSTANT)
    Q_PROPERTY(QString thumbStyleName MEMBER thumbStyleName CONSTANT)
    Q_PROPERTY(QString itemRendererStyleName MEMBER itemRendererStyleName CONSTANT)
    Q_PROPERTY(QString headerStyleName MEMBER headerStyleName CONSTANT)
    Q_PROPERTY(bool hasTextFormat READ hasTextFormat CONSTANT)

public:
    enum class TrackLayout { Single, Split };

    static constexpr qreal INFINITE_GAP = std::numeric_limits<qreal>::infinity();
    static constexpr qreal UNLIMITED = std::numeric_limits<qreal>::infinity();

    /// What a control of that kind looks like before a theme has styled it. `traits` holds `Kit::Trait` flags.
    [[nodiscard]] static Style unstyled(Kit::Kind kind, int traits = 0);

    [[nodiscard]] bool has(Kit::Trait trait) const { return (traits & trait) != 0; }
    [[nodiscard]] bool hasTextFormat() const { return text.normal.has_value(); }
    [[nodiscard]] int spinnerRowCount() const { return spinnerList ? spinnerList->requestedRowCount : 0; }
    /// The text format for a `Kit::State`.
    Q_INVOKABLE kelvo::TextFormat formatFor(int state) const;

    void setPadding(qreal padding) { setPadding(padding, padding); }
    void setPadding(qreal topAndBottom, qreal leftAndRight);
    /// Sets the gap and its minimum alike.
    void setGap(qreal size) { gap = minGap = size; }
    void setMinSize(qreal size) { minWidth = minHeight = size; }
    void setMinTouchSize(qreal size) { minTouchWidth = minTouchHeight = size; }

    bool operator==(const Style&) const = default;

    /// The `Kit::Trait` flags of the control that is being styled.
    int traits = 0;

    // Skins.
    /// The default skin of a button, the background of everything else.
    Skin skin;
    Skin icon;
    Skin accessory;
    /// The part of a progress bar or seek slider that shows the progress.
    Skin fill;
    /// Over the content beside an open drawer; over the selected row of a spinner list.
    Skin overlay;
    /// Between a drawer, on whichever side, and the content.
    Skin divider;
    Skin topArrow;
    Skin rightArrow;
    Skin bottomArrow;
    Skin leftArrow;
    Skin normalSymbol;
    Skin selectedSymbol;

    // Measures, in pixels.
    qreal paddingTop = 0;
    qreal paddingRight = 0;
    qreal paddingBottom = 0;
    qreal paddingLeft = 0;
    qreal outerPadding = 0;
    /// Between icon and label, or between children. `INFINITE_GAP` sends the icon to the far edge.
    qreal gap = 0;
    qreal minGap = 0;
    qreal accessoryGap = 0;
    qreal minAccessoryGap = 0;
    qreal titleGap = 0;
    qreal arrowGap = 0;
    qreal minWidth = 0;
    qreal minHeight = 0;
    qreal maxWidth = UNLIMITED;
    qreal maxHeight = UNLIMITED;
    qreal minTouchWidth = 0;
    qreal minTouchHeight = 0;

    // Arrangement.
    Qt::AlignmentFlag horizontalAlign = Qt::AlignLeft;
    Qt::AlignmentFlag verticalAlign = Qt::AlignVCenter;
    Kit::Position iconPosition = Kit::Left;
    Kit::Position accessoryPosition = Kit::Right;
    /// Lay out label, accessory, icon in place of label, icon, accessory.
    bool accessoryBeforeIcon = false;
    Qt::Orientation direction = Qt::Vertical;
    /// Give all buttons of a group, or tabs of a bar, the same size.
    bool distributeSizes = false;
    std::optional<ChildLayout> layout;
    TrackLayout trackLayout = TrackLayout::Single;
    bool buttonsBesideInput = false;
    bool padsForStatusBar = false;
    /// A label that is as wide as its button less the button's paddings.
    bool fillsOwnerWidth = false;

    // Text.
    TextFormats text;
    bool hasLabel = true;
    bool wordWrap = false;
    QString incrementLabel;
    QString decrementLabel;

    // Behaviour.
    /// The kind of both scroll bars.
    std::optional<Kit::Kind> scrollBarKind;
    bool itemHasIcon = true;
    bool itemHasAccessory = true;
    bool keepDownStateOnRollOut = false;
    bool showThumb = true;
    bool showVolumeSliderOnHover = true;
    bool isEditable = true;
    bool isSelectable = true;
    Kit::Kind textEditorKind = Kit::NativeTextEditor;
    Kit::PopUpMode popUpMode = Kit::InCallout;
    std::optional<SpinnerListRequest> spinnerList;

    // The style names of the control's parts.
    /// Of the label, title, message or prompt.
    QString labelStyleName;
    QString iconLabelStyleName;
    QString accessoryLabelStyleName;
    QString textEditorStyleName;
    QString buttonStyleName;
    QString listStyleName;
    QString thumbStyleName;
    QString minimumTrackStyleName;
    QString maximumTrackStyleName;
    QString itemRendererStyleName;
    QString firstItemRendererStyleName;
    QString lastItemRendererStyleName;
    QString singleItemRendererStyleName;
    QString headerStyleName;
    QString footerStyleName;
};

}  // namespace kelvo
