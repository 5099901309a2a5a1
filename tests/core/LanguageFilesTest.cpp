/*
 * Checks the language files built into the program against each other and against the source code.
 * English is the measure: the first test holds each locale to its keys and placeholders, so the
 * other two need to look only into the English bundle. One of those goes through a fixed list of
 * keys, the other searches the sources for texts that look like keys. Both helpers serve to
 * compare plain sorted lists and parsed bundles.
 */
#include "core/language/LanguageManager.h"
#include "core/language/LocaleManager.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace kelvo {
namespace {

// The flag makes the parser turn a written \r into a real carriage return, as for the texts on
// screen.
LocaleManager::Bundle bundleOf(const QString& locale)
{
    return LocaleManager::parse(QString::fromUtf8(readFile(u":/locale/%1/language.txt"_s.arg(locale))), true);
}

// Returns the first group of each match, sorted but with repeats kept. Two texts thus compare
// equal when they use the same placeholders equally often, in whatever order their grammar needs.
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
    // Finds "date" in "##date##": the closing signs are no word characters and end the match.
    const QString placeholder = uR"(##(\w+))"_s;
    const auto english = bundleOf(LanguageManager::EN_US);
    QStringList keys = english.keys();
    keys.sort();

    for (const QString& locale : LanguageManager::LOCALES) {
        SCOPED_TRACE(locale.toStdString());
        // Taken from the raw lines, since a parsed bundle would hide a key that appears twice or
        // out of order.
        QStringList keysInFile;
        // Without the first trim, the line end at the close of the file would leave an empty last
        // line that counts as a key. The trim of each name removes the line feed left by the split
        // at carriage returns.
        for (const QByteArray& line : readFile(u":/locale/%1/language.txt"_s.arg(locale)).trimmed().split('\r'))
            keysInFile.append(QString::fromUtf8(line).section(u'=', 0, 0).trimmed());
        EXPECT_EQ(keysInFile, keys);

        const auto bundle = bundleOf(locale);
        for (const QString& key : keys) {
            // A key that is missing from the bundle also reads as empty, so this catches both
            // cases.
            EXPECT_FALSE(bundle[key].isEmpty()) << qPrintable(key);
            EXPECT_EQ(allMatches(placeholder, bundle[key]), allMatches(placeholder, english[key])) << qPrintable(key);
        }
    }
}

// A key that no source names could vanish from the files without the search below noticing.
// Looking in English is enough, because the test above compares the keys of each locale with it.
TEST(LanguageFiles, EveryFixedKeyIsThereAlsoWithoutACaller)
{
    // Keys that callers spell one by one. Some have no caller yet, so the check of the sources below misses them.
    const QStringList named{
        u"ERROR_LOAD_UNIT_INFO"_s,
        u"ERROR_FW_UPDATE_FAILED"_s,
        u"MAXIMUM_ALTITUDE"_s,
        u"MAXIMUM_ALTITUDE_1"_s,
        u"MAXIMUM_ALTITUDE_2"_s,
        u"RESET_TOTALS_BUTTON"_s,
        u"UNIT_R9GPS"_s,
        u"UNIT_R41WLX"_s,
        u"UNIT_R9GPS_HASHTAG"_s,
        u"UNIT_R41WLX_HASHTAG"_s,
        u"TIRE_SIZE_OTHER"_s,
        u"BIKE_1"_s,
        u"BIKE_2"_s,
        u"BIKE_3"_s,
        u"BIKE_NO"_s,
        u"WHEELSIZE_MANUAL"_s,
        u"WHEELSIZE_TIRE"_s,
        u"ALTITUDE_FORMAT_FEET"_s,
        u"ALTITUDE_FORMAT_METER"_s,
        u"TRAINING_TIME_UNIT"_s,
        u"LANGUAGE_GERMAN"_s,
        u"LANGUAGE_ENGLISH"_s,
        u"LANGUAGE_SPANISH"_s,
        u"LANGUAGE_FRENCH"_s,
        u"LANGUAGE_ITALIAN"_s,
        u"LANGUAGE_DUTCH"_s,
        u"LANGUAGE_POLISH"_s,
        u"SHARING_ERROR"_s,
        u"SHARING_STATUS_DUPLICATE_ERROR"_s,
        u"SHARING_STATUS_GENERAL_ERROR"_s,
        u"SHARING_FB_MESSAGE_TITLE"_s,
        u"SHARING_FB_MESSAGE_INPUT"_s,
        u"SHARING_FB_MESSAGE_NEXT"_s,
        u"SHARING_FB_MESSAGE_TEMPLATE"_s,
        u"SHARE_POPUP_TITLE"_s,
        u"GENERAL_POST_MESSAGE"_s,
        u"GENERAL_POST_MESSAGE_TIME_ONLY"_s,
        u"DEVICE_POST_MESSAGE"_s,
        u"DEVICE_POST_MESSAGE_TIME_ONLY"_s,
        u"STRAVA"_s,
        u"FACEBOOK"_s,
        u"TRAINING_PEAKS"_s,
        u"LOGIN_BUTTON"_s,
        u"LOGOUT_BUTTON"_s,
        u"OAUTH_TITLE"_s,
        u"OAUTH_PLEASE_WAIT"_s,
        u"SOFTWAREUPDATE_SEARCHING"_s,
        u"SOFTWAREUPDATE_NO_UPDATE_AVAILABLE"_s,
        u"SOFTWAREUPDATE_UPDATE_AVAILABLE"_s,
        u"SOFTWAREUPDATE_FORCE_UPDATE"_s,
        u"SOFTWAREUPDATE_INSTALLED_VERSION"_s,
        u"SOFTWAREUPDATE_NEW_VERSION"_s,
        u"APPVERSION"_s,
        u"BUILD"_s,
        u"BUTTON_LABEL_DOWNLOAD"_s,
        u"BUTTON_LABEL_SHARE"_s,
        u"BUTTON_LABEL_UPLOAD"_s,
        u"DELETE_BUTTON"_s,
        u"CLOSE_BUTTON"_s,
        u"NAME_INPUT_PROMPT"_s,
        u"YOUTUBE_PLAYLIST_ID"_s,
    };
    const auto english = bundleOf(LanguageManager::EN_US);
    for (const QString& key : named)
        EXPECT_TRUE(english.contains(key)) << qPrintable(key);
}

TEST(LanguageFiles, EveryKeyThatTheSourcesNameIsThere)
{
    // Keys also travel through tables, so every text that is spelt like one counts as one, unless it is listed here.
    const QStringList otherTexts{u"DD.MM.YYYY"_s,
                                 u"ERROR_USB_SERVICE_READ_FAILED"_s,
                                 u"K.MM"_s,
                                 u"KELVO_DEBUG"_s,
                                 u"QT_QPA_PLATFORM"_s,
                                 u"R4.1WLX"_s,
                                 u"WAYLAND_DISPLAY"_s,
                                 u"XDG_RUNTIME_DIR"_s,
                                 u"YYYY_MM_DD__JJ_NN"_s,
                                 u"YYYY_MM_DD__LL_NN_A"_s};
    const auto english = bundleOf(LanguageManager::EN_US);

    int named = 0;
    // KELVO_SOURCES has to be defined by the build as a string literal with the source folder.
    QDirIterator sources(QStringLiteral(KELVO_SOURCES), {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString source = QString::fromUtf8(readFile(sources.next()));
        // The first pattern takes a whole quoted text of capitals, digits, underscores and dots
        // with at least one underscore or dot, such as "CLOSE_BUTTON". A single word such as
        // "BUILD" could be anything, so the second pattern counts it only directly inside a
        // getString call.
        const QStringList keys = allMatches(uR"re("([A-Z][A-Z0-9]*[_.][A-Z0-9_.]+)")re"_s, source) +
                                 allMatches(uR"re(getString\(u?"([A-Z]+)")re"_s, source);
        for (const QString& key : keys) {
            ++named;
            // A new text in this spelling must either become a key or join the list above.
            EXPECT_TRUE(english.contains(key) || otherTexts.contains(key))
                << qPrintable(key) << " in " << qPrintable(sources.filePath());
        }
    }
    // With a wrong folder the loop would find no files and the test would pass without checking
    // anything.
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace kelvo
