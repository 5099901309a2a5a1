#pragma once

#include <QString>

namespace kelvo {

/// The text with a value in place of the first occurrence of a placeholder, such as "##date##".
[[nodiscard]] inline QString replaceFirst(QString text, QStringView placeholder, const QString& value)
{
    if (const qsizetype position = text.indexOf(placeholder); position >= 0)
        text.replace(position, placeholder.size(), value);
    return text;
}

}  // namespace kelvo
