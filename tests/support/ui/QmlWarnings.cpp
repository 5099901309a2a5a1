/*
 * Takes over Qt's message handler for its lifetime and sorts what arrives: warnings and critical
 * messages from QML are kept, and the rest goes on to the handler that was installed before. Those
 * not taken by the end become test failures.
 */
#include "support/ui/QmlWarnings.h"

#include "platform/Console.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

namespace kelvo {
namespace {

/// Qt's message handler is a plain function, which finds its collector here.
QmlWarnings* collector = nullptr;

bool comesFromQml(const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression SIGNS(u"qml|quick"_s, QRegularExpression::CaseInsensitiveOption);
    // Qt 6.4 complains about three of its own types when the browser engine's module loads.
    if (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type."))
        return false;
    // The console's own category is ruled out first, whatever the text. Otherwise one sign in
    // category, file or message is enough, such as a file name ending in ".qml".
    return qstrcmp(context.category, CONSOLE_CATEGORY) != 0 &&
           (QString::fromUtf8(context.category) + QString::fromUtf8(context.file) + message).contains(SIGNS);
}

}  // namespace

QmlWarnings::QmlWarnings() : _outerHandler(qInstallMessageHandler(onMessage))
{
    // The handler knows a single collector, so two must not live at once.
    Q_ASSERT(!collector);
    collector = this;
}

QmlWarnings::~QmlWarnings()
{
    // The handler goes back before the pointer is cleared, because onMessage uses the pointer
    // unchecked.
    qInstallMessageHandler(_outerHandler);
    collector = nullptr;
    // A warning repeated by many items fails the test once.
    _messages.removeDuplicates();
    for (const QString& message : std::as_const(_messages))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
}

QStringList QmlWarnings::take()
{
    return std::exchange(_messages, {});
}

void QmlWarnings::onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && comesFromQml(context, message))
        collector->_messages.append(message);
    else
        collector->_outerHandler(type, context, message);
}

}  // namespace kelvo
