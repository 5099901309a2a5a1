#pragma once

#include <QString>

// Numbers to and from text, always with a decimal point, whatever the locale.

namespace kelvo {

/// The decimal number with which the text begins after any white space, NaN if there is none.
double leadingNumber(const QString& text);
/// Like `leadingNumber`, but a point or an exponent ends the number.
double leadingInteger(const QString& text);

/// The text with its first comma turned into a point.
QString withDecimalPoint(QString text);

/// Fixed notation, rounded to that many fraction digits with ties away from zero. Without a count of 0 or more, the
/// shortest text that reads back as the same number. Never "-0"; a value that is not finite counts as 0.
QString fixedText(double value, int fractionDigits = -1);

}  // namespace kelvo
