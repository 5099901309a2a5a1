#pragma once

#include <QByteArray>
#include <QString>

namespace kelvo {

using Qt::StringLiterals::operator""_s;
using Qt::StringLiterals::operator""_ba;
using Qt::StringLiterals::operator""_L1;

}  // namespace kelvo
