#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

namespace kelvo {

/// Any converter can be assigned to one, which then holds its own copy.
using ConvertFunction = std::function<double(double)>;

/// Turns values from one unit of a quantity into another. It never fails: a pair of units that it doesn't know gives 0.
class Converter
{
public:
    virtual ~Converter() = default;

    virtual double convert(double value) const = 0;
    /// Converts the number with which the text begins, NaN if there is none.
    virtual double convert(const QString& text) const;

    double operator()(double value) const { return convert(value); }

    QString inputFormat;
    QString outputFormat;

protected:
    struct Formula
    {
        const QString& from;
        const QString& to;
        double (*apply)(double);
    };

    Converter(QString input, QString output);
    Converter(const Converter&) = default;
    Converter& operator=(const Converter&) = default;

    double applyFormula(std::initializer_list<Formula> formulas, double value) const;
};

}  // namespace kelvo
