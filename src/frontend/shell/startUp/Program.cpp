/*
 * Sets up the process in an order that Qt prescribes: the command line first, then the check for a
 * display, the attributes that must precede the application object, that object, and the run
 * scope. The members are destroyed in reverse, so the store's lock goes first and the scope ends
 * while the application still exists.
 */
#include "frontend/shell/startUp/Program.h"

#include "core/AppDescriptor.h"
#include "frontend/shell/startUp/Preloader.h"
#include "frontend/shell/startUp/Stage.h"
#include "platform/PlatformFacts.h"
#include "platform/SystemScheduler.h"
#include "platform/Text.h"

#include <QLoggingCategory>
#include <QTextStream>

#include <cstdlib>
#include <utility>

namespace kelvo {
namespace {

/// Without a display Qt would end the program with an abort and a hint to reinstall it.
void endUnlessThereIsADisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // One variable is enough. QT_QPA_PLATFORM counts too, because it can choose a platform that
    // needs no display, such as offscreen.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    QTextStream(stderr) << AppDescriptor().name
                        << " opens a window, but there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                           "Start it from a desktop session, or under a virtual display such as xvfb-run."
                        << Qt::endl;
    std::exit(EXIT_FAILURE);
#endif
}

}  // namespace

Program::Program(int& argc, char** argv, const QString& description, const QList<QCommandLineOption>& options)
{
    {
        // The parser needs an application object, and only one may exist at a time. The block ends
        // this one before the real one is made.
        const QCoreApplication withoutDisplay(argc, argv);
        QCoreApplication::setApplicationVersion(AppDescriptor().versionNumber);
        _commandLine.setApplicationDescription(description);
        _commandLine.addHelpOption();
        _commandLine.addVersionOption();
        _commandLine.addOptions(options);
        _commandLine.process(withoutDisplay);
    }
    endUnlessThereIsADisplay();

    // The web engine, which is loaded only for a login, can't be given shared contexts later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules(u"qt.webenginecontext.info=false"_s);
    _application.emplace(argc, argv);
    QGuiApplication::setDesktopFileName(u"kelvo-companion"_s);
    _scope.emplace();
    RunScope::provide<Scheduler, SystemScheduler>();
}

bool Program::claimStore()
{
    _storeLock = InstanceLock::claim(platformFacts().dataFolder);
    if (_storeLock)
        return true;
    QTextStream(stderr) << AppDescriptor::getInstance().name
                        << " is already running for this user; its window has been asked to come to the front."
                        << Qt::endl;
    return false;
}

int Program::run(ScreenTable screens) const
{
    // Being local, the app is destroyed on return, before the scope that `Program` holds.
    const Preloader app(std::move(screens));
    // Without a claimed store there is no lock to listen to. The connection ends with `app`, so a
    // late request finds no receiver.
    if (_storeLock) {
        QObject::connect(_storeLock.get(), &InstanceLock::comeForwardRequested, &app,
                         [] { Stage::getInstance().comeForward(); });
    }
    return QGuiApplication::exec();
}

}  // namespace kelvo
