#pragma once

#include <QString>

#include <functional>

namespace kelvo {

/// Any formatter can be assigned to one, which then holds its own copy.
using FormatFunction = std::function<QString(double)>;

/// Turns a number into the text that the app shows, whatever the locale. A value that has no text gives a null string.
class Formatter
{
public:
    virtual ~Formatter() = default;

    virtual QString format(double value) const = 0;

    QString operator()(double value) const { return format(value); }

protected:
    Formatter() = default;
    Formatter(const Formatter&) = default;
    Formatter& operator=(const Formatter&) = default;

    /// Where a letter first stands in a pattern and how often in a row; the length is 0 when it doesn't occur.
    struct Run
    {
        qsizetype position = 0;
        qsizetype length = 0;
    };

    static Run findRun(const QString& pattern, QChar letter);
    static void replaceRun(QString& pattern, QChar letter, const QString& replacement);
    static QString twoDigits(qint64 value);
};

}  // namespace kelvo
