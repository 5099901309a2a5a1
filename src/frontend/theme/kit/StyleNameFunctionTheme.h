#pragma once

#include "frontend/theme/kit/Kit.h"
#include "frontend/theme/kit/Style.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace kelvo {

/// The kit's theme mechanism: one style function for each kind of control, and one for each kind and style name
/// that takes the place of the default. It also holds what a theme settles for the kit as a whole.
class StyleNameFunctionTheme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor stageColor MEMBER stageColor CONSTANT)
    Q_PROPERTY(kelvo::Skin popUpOverlay MEMBER popUpOverlay CONSTANT)
    Q_PROPERTY(qreal calloutStagePadding MEMBER calloutStagePadding CONSTANT)

public:
    /// A kind and a style name; the name of the kind's default is empty.
    using StyleKey = std::pair<Kit::Kind, QString>;

    /// The look of a control of that `Kit::Kind` with these `Kit::Trait` flags. A name that is not registered gives
    /// the kind's default. A toggle button can take every named style of a button.
    Q_INVOKABLE kelvo::Style style(int kind, const QString& styleName = {}, int traits = 0) const;

    /// The look of the label, title or prompt of a control that has the look `owner`.
    Q_INVOKABLE kelvo::Style labelStyle(const kelvo::Style& owner) const;

    /// The `Kit::State` of a button or a row.
    Q_INVOKABLE static int buttonState(bool enabled, bool down, bool hovered, bool selected);

    [[nodiscard]] std::vector<StyleKey> registrations() const;

    /// Forgets all style functions.
    virtual void dispose();

    QColor stageColor;
    /// Lies behind every modal pop-up.
    Skin popUpOverlay;
    /// The least distance of a callout from the edges of the window.
    qreal calloutStagePadding = 0;

protected:
    using StyleFunction = std::function<void(Style&)>;

    template <typename Theme>
    struct Registration
    {
        Kit::Kind kind;
        QString styleName;
        void (Theme::*function)(Style&) const;
    };

    /// Registers member functions of the derived class `Theme`. They are called through their virtual slots.
    template <typename Theme>
    void registerStyles(std::initializer_list<Registration<Theme>> table)
    {
        for (const Registration<Theme>& row : table) {
            _functions[{row.kind, row.styleName}] = std::bind_front(row.function, static_cast<const Theme*>(this));
        }
    }

    /// The text editor of a control whose style names no other.
    Kit::Kind defaultTextEditorKind = Kit::NativeTextEditor;
    /// Draws the label of every control.
    Kit::Kind defaultTextRendererKind = Kit::TextRenderer;

private:
    [[nodiscard]] const StyleFunction* functionFor(Kit::Kind kind, const QString& styleName) const;

    std::map<StyleKey, StyleFunction> _functions;
};

}  // namespace kelvo
