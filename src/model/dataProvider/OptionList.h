#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace kelvo {

/// One choice of a picker.
struct OptionEntry
{
    QString label;
    QVariant data;  ///< The code to store in the setting: a text or a whole number.

    bool operator==(const OptionEntry&) const = default;
};

using OptionList = QList<OptionEntry>;

/// Replaces each label, given as a language key, with its text in the current language.
OptionList translatedOptions(OptionList options);

}  // namespace kelvo
