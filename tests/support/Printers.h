/*
 * The overloads stand in the global namespace because GoogleTest finds them by argument-dependent
 * lookup, beside Qt's types.
 */
#pragma once

// How GoogleTest shows Qt's values in a failure.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Unprintable bytes become percent codes, a line feed `%0A`; a percent sign becomes `%25`, which
// keeps the output unambiguous.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[]{}").toStdString() << '"';
}

inline void PrintTo(const QDateTime& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}

inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toString().toStdString();
}
