/*
 * Covers the way of a text from the language file to the screen: parsing, loading, switching and
 * the stored choice. Loading finishes only when the test clock moves on, so a test can look at the
 * state in between.
 */
#include "core/cache/ConfigCache.h"
#include "core/language/Locales.h"
#include "support/Files.h"
#include "support/RunFixture.h"

namespace kelvo {
namespace {

using Language = RunFixture;

TEST_F(Language, AFileIsSplitAtCarriageReturnsAndAtTheFirstEqualsSign)
{
    // The later A wins, the line without an equals sign is dropped and C stays as an empty text.
    // The written \r inside D becomes a real one, while the one at its end is trimmed away.
    const auto bundle =
        LocaleManager::parse(u" A = one \r\nno key\rB=x=y\r\nC=\r\nD=up\\rdown\\r\r\nA=two ##date##"_s, true);

    const LocaleManager::Bundle expected{
        {u"A"_s, u"two ##date##"_s}, {u"B"_s, u"x=y"_s}, {u"C"_s, u""_s}, {u"D"_s, u"up\rdown"_s}};
    EXPECT_EQ(bundle, expected);
    EXPECT_EQ(LocaleManager::parse(u"D=a\\rb"_s, false).value(u"D"_s), u"a\\rb"_s);
}

TEST_F(Language, TheOldLanguageServesUntilTheNewOneIsInAndNoFileIsReadTwice)
{
    const auto text = [] { return LanguageManager::getString(u"BUILD"_s); };
    Locales::switchTo(u"pl_PL"_s);
    EXPECT_EQ(text(), u"Build"_s);
    clock.advance(1ms);
    EXPECT_EQ(text(), u"Kompilacja"_s);

    // English now has to come from memory: the application folder has moved, and the clock is not
    // advanced after the switch.
    platformFacts().applicationFolder = homePath(u"empty"_s);
    Locales::switchTo(LanguageManager::EN_US);
    EXPECT_EQ(text(), u"Build"_s);
}

TEST_F(Language, RequestsCompleteInOrderAndAMissingFileFailsAlone)
{
    QStringList outcomes;
    for (const QString& code : {u"de_DE"_s, u"xx_XX"_s, u"de_DE"_s}) {
        Locales::locale().addBundle(code, u"language"_s, true,
                                    [&](const QString& locale, const QString&, bool success) {
                                        outcomes.append(locale + (success ? u" loaded"_s : u" failed"_s));
                                    });
    }
    clock.advance(2ms);

    // The callbacks run inside the advance above, one for each request, even for the repeated one.
    // The chain, however, lists de_DE once and keeps the code that failed.
    EXPECT_THAT(outcomes, testing::ElementsAre(u"de_DE loaded"_s, u"xx_XX failed"_s, u"de_DE loaded"_s));
    EXPECT_THAT(Locales::locale().localeChain, testing::ElementsAre(u"en_US"_s, u"de_DE"_s, u"xx_XX"_s));
}

TEST_F(Language, AStoredCodeThatIsNoneOfTheSevenReadsAsEnglish)
{
    ConfigCache::getInstance().setValue(u"language"_s, u"nl_NL"_s);
    EXPECT_EQ(LanguageManager::storedLanguage(), u"nl_NL"_s);
    // A stored text that is not a known code must not get as far as a file path.
    ConfigCache::getInstance().setValue(u"language"_s, u"../../etc"_s);
    EXPECT_EQ(LanguageManager::storedLanguage(), u"en_US"_s);
}

}  // namespace
}  // namespace kelvo
