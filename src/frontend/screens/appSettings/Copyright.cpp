#include "frontend/screens/appSettings/Copyright.h"

#include "core/ServiceSettings.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "frontend/theme/CustomKelvoTheme.h"
#include "platform/UrlOpener.h"

namespace kelvo {
namespace {

constexpr int SECTIONS = 6;
constexpr int LINES_PER_SECTION = 7;

QVariantMap describeLine(const QString& text, bool isHeading)
{
    const bool isLink = !isHeading && text.startsWith(u"http");
    QString styleName;
    if (isHeading)
        styleName = CustomKelvoTheme::TEXT_STYLE_LARGE_ITALIC_BLACK;
    else if (isLink)
        styleName = CustomKelvoTheme::TEXT_STYLE_MEDIUM_ITALIC_BLUE;
    return {{u"text"_s, text}, {u"styleName"_s, styleName}, {u"isHeading"_s, isHeading}, {u"isLink"_s, isLink}};
}

}  // namespace

Copyright::Copyright()
{
    allowCaching = false;
    setHasBackwardNavigation(true);
    setTitle(LanguageManager::getString(u"COPYRIGHT_VIEW_TITLE"_s));
}

QVariantList Copyright::lines()
{
    const QString privacyPage = ServiceSettings::address(ServiceSetting::PrivacyPage).value_or(QUrl()).toString();
    QVariantList result;
    for (int section = 1; section <= SECTIONS; ++section) {
        for (int line = 0; line < LINES_PER_SECTION; ++line) {
            const QString text = replaceFirst(LanguageManager::getString(u"COPYRIGHT_%1_%2"_s.arg(section).arg(line)),
                                              u"##privacyPage##"_s, privacyPage);
            if (!text.isEmpty())
                result.append(describeLine(text, line == 0));
        }
    }
    return result;
}

void Copyright::openLink(const QString& address)
{
    UrlOpener::getInstance().open(QUrl(address));
}

}  // namespace kelvo
