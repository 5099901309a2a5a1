#pragma once

#include <QStringList>
#include <QtGlobal>

namespace kelvo {

/// Collects what QML and Qt Quick warn of while it lives, and fails the test for each warning that is left at its end.
class QmlWarnings
{
public:
    QmlWarnings();
    ~QmlWarnings();
    Q_DISABLE_COPY_MOVE(QmlWarnings)

    /// The warnings so far, for a test that provokes one. They no longer fail it.
    QStringList take();

private:
    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList _messages;
    QtMessageHandler _outerHandler;
};

}  // namespace kelvo
