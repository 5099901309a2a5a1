/*
 * Sends lines to Qt's logging at info level, without QDebug's quotes and escapes.
 */
#include "platform/Console.h"

#include <QDebug>
#include <QLoggingCategory>

namespace kelvo {
namespace {

Q_LOGGING_CATEGORY(console, CONSOLE_CATEGORY)

}  // namespace

void writeToConsole(const QString& line)
{
    QMessageLogger().info(console()).noquote() << line;
}

}  // namespace kelvo
