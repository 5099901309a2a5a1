#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    // Whatever a library keeps in the home folder lands here instead.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(folder);
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());

    // The devices store local times; a test of another zone sets it itself.
    qputenv("TZ", "UTC");
    tzset();
    qputenv("LOCPATH", KELVO_TEST_LOCALES ":/usr/lib/locale");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    testing::InitGoogleMock(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
