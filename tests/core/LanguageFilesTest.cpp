#include "core/language/LanguageManager.h"
#include "core/language/LocaleManager.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace kelvo {
namespace {

LocaleManager::Bundle bundleOf(const QString& locale)
{
    return LocaleManager::parse(QString::fromUtf8(readFile(u":/locale/%1/language.txt"_s.arg(locale))), true);
}

QStringList allMatches(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

TEST(LanguageFiles, EachHoldsEveryKeyInOrderWithATextThatKeepsItsPlaceholders)
{
    const QString placeholder = uR"(##(\w+))"_s;
    const auto english = bundleOf(LanguageManager::EN_US);
    QStringList keys = english.keys();
    keys.sort();

    for (const QString& locale : LanguageManager::LOCALES) {
        SCOPED_TRACE(locale.toStdString());
        QStringList keysInFile;
        for (const QByteArray& line : readFile(u":/locale/%1/language.txt"_s.arg(locale)).trimmed().split('\r'))
            keysInFile.append(QString::fromUtf8(line).section(u'=', 0, 0).trimmed());
        EXPECT_EQ(keysInFile, keys);

        const auto bundle = bundleOf(locale);
        for (const QString& key : keys) {
            EXPECT_FALSE(bundle[key].isEmpty()) << qPrintable(key);
            EXPECT_EQ(allMatches(placeholder, bundle[key]), allMatches(placeholder, english[key])) << qPrintable(key);
        }
    }
}

TEST(LanguageFiles, EveryKeyThatTheSourcesNameIsThere)
{
    // Keys also travel through tables, so every text that is spelt like one counts as one, unless it is listed here.
    const QStringList otherTexts{u"DD.MM.YYYY"_s,
                                 u"ERROR_USB_SERVICE_READ_FAILED"_s,
                                 u"K.MM"_s,
                                 u"KELVO_DEBUG"_s,
                                 u"R4.1WLX"_s,
                                 u"YYYY_MM_DD__JJ_NN"_s,
                                 u"YYYY_MM_DD__LL_NN_A"_s};
    const auto english = bundleOf(LanguageManager::EN_US);

    int named = 0;
    QDirIterator sources(QStringLiteral(KELVO_SOURCES), {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString source = QString::fromUtf8(readFile(sources.next()));
        const QStringList keys = allMatches(uR"re("([A-Z][A-Z0-9]*[_.][A-Z0-9_.]+)")re"_s, source) +
                                 allMatches(uR"re(getString\(u?"([A-Z]+)")re"_s, source);
        for (const QString& key : keys) {
            ++named;
            EXPECT_TRUE(english.contains(key) || otherTexts.contains(key))
                << qPrintable(key) << " in " << qPrintable(sources.filePath());
        }
    }
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace kelvo
