#pragma once

#include "frontend/controls/editors/EditorItemInput.h"

namespace kelvo {

/// The editor row of a freely typed number, with its bounds in the shown unit. A text without a number keeps the value.
/// Disabled, it also serves to show a date or a time.
class EditorItemTextInput : public EditorItemInput
{
    Q_OBJECT

public:
    using EditorItemInput::EditorItemInput;

    QRegularExpression restrict() const override;

private:
    double parse(const QString& text) const override;
};

}  // namespace kelvo
