#include "frontend/shell/startUp/Program.h"

#include "core/AppDescriptor.h"
#include "frontend/shell/startUp/Preloader.h"
#include "platform/SystemScheduler.h"
#include "platform/Text.h"

#include <QLoggingCategory>

#include <utility>

namespace kelvo {

Program::Program(int& argc, char** argv, const QString& description, const QList<QCommandLineOption>& options)
{
    {
        const QCoreApplication withoutDisplay(argc, argv);
        QCoreApplication::setApplicationVersion(AppDescriptor().versionNumber);
        _commandLine.setApplicationDescription(description);
        _commandLine.addHelpOption();
        _commandLine.addVersionOption();
        _commandLine.addOptions(options);
        _commandLine.process(withoutDisplay);
    }

    // The web engine, which is loaded only for a login, can't be given shared contexts later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules(u"qt.webenginecontext.info=false"_s);
    _application.emplace(argc, argv);
    QGuiApplication::setDesktopFileName(u"kelvo-companion"_s);
    _scope.emplace();
    RunScope::provide<Scheduler, SystemScheduler>();
}

int Program::run(ScreenTable screens)
{
    const Preloader app(std::move(screens));
    return QGuiApplication::exec();
}

}  // namespace kelvo
