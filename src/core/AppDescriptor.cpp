#include "core/AppDescriptor.h"

#include "platform/RunScope.h"
#include "platform/Text.h"

namespace kelvo {

AppDescriptor::AppDescriptor()
    : name(u"Kelvo Companion"_s), versionLabel(QStringLiteral(KELVO_VERSION)), versionNumber(versionLabel)
{
}

AppDescriptor& AppDescriptor::getInstance()
{
    return RunScope::instance<AppDescriptor>();
}

QString AppDescriptor::versionNumberForFWRequest() const
{
    return QString(versionNumber).remove(u'.');
}

}  // namespace kelvo
