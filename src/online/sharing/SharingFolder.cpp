#include "online/sharing/SharingFolder.h"

#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace kelvo::SharingFolder {

QString path()
{
    return QDir(platformFacts().documentsFolder).filePath(u"tmp_sharingFiles"_s);
}

bool create()
{
    // Files written through a link would be left behind at the end.
    if (QFileInfo(path()).isSymLink())
        remove();
    return QDir().mkpath(path());
}

void remove()
{
    std::error_code ignored;
    std::filesystem::remove_all(QFileInfo(path()).filesystemFilePath(), ignored);
}

}  // namespace kelvo::SharingFolder
