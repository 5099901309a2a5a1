#pragma once

#include "frontend/shell/navigation/ScreenTable.h"
#include "platform/RunScope.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <optional>

namespace kelvo {

/// What every program that shows the app needs around it: the command line, Qt's application object and a run scope on
/// the system's clock. The program then provides the rest of its platform and calls `run`.
class Program
{
public:
    /// Ends the process after `--help`, `--version` or a wrong option, for which it needs no display.
    Program(int& argc, char** argv, const QString& description, const QList<QCommandLineOption>& options = {});

    const QCommandLineParser& commandLine() const { return _commandLine; }

    /// Shows the app until its window is closed. Gives the exit code.
    static int run(ScreenTable screens);

private:
    QCommandLineParser _commandLine;
    std::optional<QGuiApplication> _application;
    std::optional<RunScope> _scope;
};

}  // namespace kelvo
