/*
 * Passes an address to the desktop only after the check for a web address; a subclass can replace
 * the launch but not the check.
 */
#include "platform/UrlOpener.h"

#include "platform/RunScope.h"
#include "platform/Urls.h"

#include <QDesktopServices>

namespace kelvo {

UrlOpener& UrlOpener::getInstance()
{
    return RunScope::instance<UrlOpener>();
}

bool UrlOpener::open(const QUrl& url)
{
    return isWebAddress(url) && launch(url);
}

bool UrlOpener::launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

}  // namespace kelvo
