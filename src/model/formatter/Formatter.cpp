/*
 * Finds and replaces runs of one letter in a pattern, as shared helpers for the concrete
 * formatters.
 */
#include "model/formatter/Formatter.h"

namespace kelvo {

// Just the first run counts: for "M" in "HH:MM:SS" the position is 3 and the length 2.
Formatter::Run Formatter::findRun(const QString& pattern, QChar letter)
{
    const qsizetype position = pattern.indexOf(letter);
    if (position < 0)
        return {};
    qsizetype end = position;
    while (end < pattern.size() && pattern[end] == letter)
        ++end;
    return {.position = position, .length = end - position};
}

// A pattern without the letter stays unchanged.
void Formatter::replaceRun(QString& pattern, QChar letter, const QString& replacement)
{
    if (const Run run = findRun(pattern, letter); run.length > 0)
        pattern.replace(run.position, run.length, replacement);
}

QString Formatter::twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

}  // namespace kelvo
