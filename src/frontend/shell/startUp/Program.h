#pragma once

#include "frontend/shell/navigation/ScreenTable.h"
#include "platform/InstanceLock.h"
#include "platform/RunScope.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kelvo {

/// What every program that shows the app needs around it: the command line, Qt's application object and a run scope on
/// the system's clock. The program then provides the rest of its platform, claims the store and calls `run`.
class Program
{
public:
    /// Ends the process after `--help`, `--version` or a wrong option, for which it needs no display, and with a plain
    /// message when there is no display to be had.
    Program(int& argc, char** argv, const QString& description, const QList<QCommandLineOption>& options = {});

    const QCommandLineParser& commandLine() const { return _commandLine; }

    /// Makes this the one run on the store's folder, before anything reads or writes the store. False when a run on it
    /// answered: that one is asked to come forward, the user is told, and this program must end without touching it.
    [[nodiscard]] bool claimStore();

    /// Shows the app until its window is closed. Gives the exit code.
    int run(ScreenTable screens) const;

private:
    QCommandLineParser _commandLine;
    std::optional<QGuiApplication> _application;
    std::optional<RunScope> _scope;
    std::unique_ptr<InstanceLock> _storeLock;
};

}  // namespace kelvo
