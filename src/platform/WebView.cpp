#include "platform/WebView.h"

#include "platform/Urls.h"

#include <utility>

namespace kelvo {

bool WebView::reportNavigation(const QUrl& url)
{
    // The engine's own blank and error pages are nobody's business.
    if (!isWebAddress(url))
        return true;
    bool intercepted = false;
    emit navigationRequested(url, intercepted);

    // An engine reports a stopped navigation as a failed load, which it is not.
    _loading = !intercepted;
    if (intercepted)
        return false;
    _location = url.toString(QUrl::FullyEncoded);
    emit locationChange();
    return true;
}

void WebView::reportLoaded()
{
    if (std::exchange(_loading, false))
        emit complete();
}

void WebView::reportError(int errorId)
{
    if (std::exchange(_loading, false))
        emit error(errorId);
}

}  // namespace kelvo
