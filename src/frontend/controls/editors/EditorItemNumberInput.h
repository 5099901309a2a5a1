#pragma once

#include "frontend/controls/editors/EditorItemInput.h"

namespace kelvo {

/// The editor row of a number with a fixed count of decimals, or of hours and minutes, with its bounds in the stored
/// unit. Typed digits shift in from the right: 1, 3 and 0 show as 0:01, 0:13 and 1:30.
class EditorItemNumberInput : public EditorItemInput
{
    Q_OBJECT

public:
    using EditorItemInput::EditorItemInput;

    QRegularExpression restrict() const override;
    void trace(InputEvent event) const override;

    /// The decimals; in time mode the digits of the minutes.
    int digits = 1;
    /// The text is hours and minutes, and `backConvertFunction` receives hours.
    bool timeMode = false;

private:
    double parse(const QString& text) const override;
    double shownValue(double stored) const override { return clamped(stored); }
    QString displayText(double stored) const override;
    void showTyped(const QString& text) override;

    QChar separator() const { return timeMode ? u':' : u'.'; }
    QString shiftedIn(QString text) const;
    double parseTime(const QString& text) const;
};

}  // namespace kelvo
