#include "communication/DownloadCheck.h"

#include "platform/Text.h"
#include "platform/WebPage.h"

#include <QByteArray>

namespace kelvo {

std::optional<QString> downloadProblem(const HttpResponse& response)
{
    if (!response.ok())
        return response.error;
    if (response.body.isEmpty())
        return u"the answer is empty"_s;
    if (isWebPage(response.body) || response.body.trimmed().startsWith("<?xml"))
        return u"the answer is a web page"_s;
    return std::nullopt;
}

}  // namespace kelvo
