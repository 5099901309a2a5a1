#include "frontend/controls/editors/EditorItemNumberInput.h"

#include "core/debug/Debug.h"
#include "model/NumberText.h"
#include "platform/Text.h"

#include <QMetaEnum>

#include <cmath>

namespace kelvo {

namespace {

constexpr double MINUTES_PER_HOUR = 60;
/// Far above the rounding error of a time in any stored unit, and far below a minute.
constexpr double ROUNDING_TOLERANCE = 1e-4;

}  // namespace

QRegularExpression EditorItemNumberInput::restrict() const
{
    if (digits == 0)
        return QRegularExpression(u"-?[0-9%1]*"_s.arg(THIN_SPACE));
    return QRegularExpression(u"[0-9%1]*[%2]?[0-9]*"_s.arg(THIN_SPACE).arg(separator()));
}

void EditorItemNumberInput::trace(InputEvent event) const
{
    const QLatin1StringView name(QMetaEnum::fromType<InputEvent>().valueToKey(static_cast<int>(event)));
    Debug::debug(u"on%1: %2"_s.arg(name, text()));
}

double EditorItemNumberInput::parse(const QString& text) const
{
    const QString number = QString(text).remove(THIN_SPACE);
    const double stored = timeMode ? parseTime(number) : backConverted(leadingNumber(number));
    return clamped(std::isnan(stored) ? 0 : stored);
}

double EditorItemNumberInput::parseTime(const QString& text) const
{
    const double hours = leadingNumber(text.section(separator(), 0, 0));
    const double minutes = leadingNumber(text.section(separator(), 1, 1));
    const double stored = backConverted(hours + minutes / MINUTES_PER_HOUR);

    // The model drops fractions, so a result a hair below a whole unit would lose that unit.
    const double whole = std::round(stored);
    return std::abs(stored - whole) < ROUNDING_TOLERANCE ? whole : stored;
}

QString EditorItemNumberInput::displayText(double stored) const
{
    // Shifting a text with another count of decimals would show another number.
    const QString text = EditorItemInput::displayText(stored);
    return text.section(separator(), 1).size() == digits ? shiftedIn(text) : text;
}

void EditorItemNumberInput::showTyped(const QString& text)
{
    Debug::debug(u"on input changed: "_s + text);
    setText(shiftedIn(text));
    emit reformatted();
}

QString EditorItemNumberInput::shiftedIn(QString text) const
{
    if (digits == 0)
        return text;
    text.remove(THIN_SPACE);
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    text = text.remove(separator()).rightJustified(digits + 1, u'0');
    return text.insert(text.size() - digits, separator());
}

}  // namespace kelvo
