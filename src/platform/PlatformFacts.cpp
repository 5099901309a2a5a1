#include "platform/PlatformFacts.h"

#include "platform/RunScope.h"
#include "platform/Text.h"

#include <QStandardPaths>
#include <QSysInfo>

namespace kelvo {
namespace {

constexpr OperatingSystem BUILT_FOR =
#if defined(Q_OS_ANDROID)
    OperatingSystem::Android;
#elif defined(Q_OS_IOS)
    OperatingSystem::IOS;
#elif defined(Q_OS_WIN)
    OperatingSystem::Windows;
#elif defined(Q_OS_MACOS)
    OperatingSystem::MacOS;
#elif defined(Q_OS_LINUX)
    OperatingSystem::Linux;
#else
    OperatingSystem::Unknown;
#endif

}  // namespace

PlatformFacts::PlatformFacts()
    : operatingSystem(BUILT_FOR),
      description(QSysInfo::kernelVersion() + u' ' + QSysInfo::buildAbi()),
      supports64BitProcesses(QSysInfo::currentCpuArchitecture().contains(u"64")),
      debugging(!qEnvironmentVariableIsEmpty("KELVO_DEBUG")),
      applicationFolder(u":"_s),
      dataFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kelvo-companion"_s),
      documentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

PlatformFacts& platformFacts()
{
    return RunScope::instance<PlatformFacts>();
}

}  // namespace kelvo
