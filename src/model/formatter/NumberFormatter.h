#pragma once

#include "model/formatter/Formatter.h"

#include <QChar>
#include <QString>

namespace kelvo {

/// Formats a number with a fixed count of fraction digits, digit groups and a decimal separator.
class NumberFormatter : public Formatter
{
public:
    static constexpr QChar THIN_SPACE = u'\u2009';

    static NumberFormatter ungrouped(int fractionDigits);
    /// A formatter that groups as the app does everywhere: in threes, with a thin space.
    static NumberFormatter grouped(int fractionDigits);

    QString format(double value) const override;
    /// A text that is not a number as a whole counts as NaN.
    virtual QString format(const QString& text) const;

    QString decimalSeparator;   ///< A point while empty.
    int fractionalDigits = -1;  ///< -1: as many as the number needs.
    QString groupingPattern;    ///< The size of a group; three while empty.
    QString groupingSeparator;
    bool useGrouping = false;

protected:
    /// For the formatters that always group, whatever their fields say.
    QString formatGrouped(double value, int fractionDigits) const;

private:
    void insertGroupSeparators(QString& text, qsizetype integerEnd) const;
};

}  // namespace kelvo
