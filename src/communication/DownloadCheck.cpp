#include "communication/DownloadCheck.h"

#include "platform/Text.h"

#include <QByteArray>

namespace kelvo {

std::optional<QString> downloadProblem(const HttpResponse& response)
{
    if (!response.ok())
        return response.error;
    if (response.body.isEmpty())
        return u"the answer is empty"_s;

    // Proxies and misconfigured servers send their error pages with a success status.
    const QByteArray start = response.body.left(256).trimmed().toLower();
    if (start.startsWith("<!doctype") || start.startsWith("<html") || start.startsWith("<?xml"))
        return u"the answer is a web page"_s;
    return std::nullopt;
}

}  // namespace kelvo
