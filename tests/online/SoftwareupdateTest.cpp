#include "core/ServiceSettings.h"
#include "online/swUpdate/SoftwareupdateHandler.h"
#include "support/services/TestServices.h"

#include <QJsonDocument>

namespace kelvo {
namespace {

using sim::Endpoint;
using sim::Failure;

class UpdateCheck : public RunFixture
{
protected:
    void check(const QString& version = u"1.2.3"_s)
    {
        handler.checkSoftwareupdate(Softwareupdate::APP_ID_KELVO_COMPANION, version, false);
    }

    TestServices services{*this};
    SoftwareupdateHandler& handler = SoftwareupdateHandler::getInstance();
    Recorder<const ServiceEvent&> answers{handler, &SoftwareupdateHandler::checkCompleteEvent};
    Recorder<const ServiceEvent&> failures{handler, &SoftwareupdateHandler::checkErrorEvent};
};

TEST_F(UpdateCheck, NamesTheAppAndItsPlatform)
{
    using enum OperatingSystem;
    // An empty name means that the request must not mention the operating system. In this table
    // the number of bits makes a difference for Windows.
    const std::tuple<OperatingSystem, bool, QString> cases[] = {
        {Linux, true, {}},       {Windows, true, u"WIN 64"_s},  {Windows, false, u"WIN 32"_s},
        {MacOS, true, u"OSX"_s}, {Android, true, u"Android"_s}, {IOS, true, u"iOS"_s}};
    for (const auto& [system, has64Bits, name] : cases) {
        platformFacts().operatingSystem = system;
        platformFacts().supports64BitProcesses = has64Bits;
        check();
        runFor(0s);

        // The whole object is compared, so an additional field would fail the test as well.
        // Version 1.2.3 is sent as 1 * 10000 + 2 * 100 + 3 = 10203.
        QJsonObject expected{{u"request"_s, u"CHECK"_s},
                             {u"appId"_s, u"Kelvo Companion"_s},
                             {u"versionNumber"_s, 10203},
                             {u"releaseDate"_s, clock.now().toMSecsSinceEpoch()},
                             {u"isBeta"_s, false}};
        if (!name.isEmpty())
            expected.insert(u"operatingSystem", name);
        EXPECT_TRUE(services.requests().last().json() == expected) << services.requests().last().body.data();
    }
}

TEST_F(UpdateCheck, OverlappingChecksGetAnAnswerEach)
{
    // The offer is version 1.3.0, which is newer than the first version checked below and equal to
    // the second. One of the two answers must therefore carry an update and the other none.
    services.softwareUpdate.offer = {.versionNumber = 10300, .forced = true};
    check(u"1.2.3"_s);
    check(u"1.3.0"_s);
    runFor(0s);
    ASSERT_EQ(answers.count(), 2);
    ASSERT_NE(answers.at(0).offeredUpdate().has_value(), answers.at(1).offeredUpdate().has_value());

    // The answers may come in either order, so the one with the offer is looked up. The assertion
    // above makes sure that there is exactly one.
    const Softwareupdate update = *answers.at(answers.at(0).offeredUpdate() ? 0 : 1).offeredUpdate();
    EXPECT_EQ(update.versionNumberOutput, u"1.3.0"_s);
    EXPECT_EQ(update.forceUpdate, 1);
    EXPECT_EQ(update.downloadURL, services.softwareUpdate.downloadURL);
    EXPECT_EQ(update.getChangelog(u"en_US"_s), u"Faster downloads.\rSmall fixes."_s);
    EXPECT_EQ(update.getChangelog(u"fr_FR"_s), QString());
}

TEST_F(UpdateCheck, AnyWholeAnswerCompletesAndAnythingElseFails)
{
    // An error status and junk still arrive as whole answers, so the check completes, though with
    // a false result. A refused, cut or stalled answer raises the error event instead.
    const std::pair<Failure, bool> cases[] = {{Failure::ErrorStatus, true},
                                              {Failure::Junk, true},
                                              {Failure::Refusal, false},
                                              {Failure::Truncated, false},
                                              {Failure::Stall, false}};
    for (const auto& [failure, completes] : cases) {
        services.fail(Endpoint::SoftwareUpdate, failure);
        check();
        // A minute is enough for the stalled request to reach its time limit.
        runFor(1min);
        ASSERT_EQ(answers.count(), completes ? 1 : 0);
        ASSERT_EQ(failures.count(), completes ? 0 : 1);
        EXPECT_FALSE((completes ? answers : failures).last().result);
        // The counts above are meant for one case, so both recorders start empty for the next.
        answers.clear();
        failures.clear();
    }

    ServiceSettings::set(ServiceSetting::SoftwareUpdateBase, {});
    check();
    runFor(0s);
    EXPECT_EQ(failures.count(), 1);
}

TEST_F(UpdateCheck, AResultThatIsNoObjectOffersNothing)
{
    for (const char* body : {R"({"result":false})", R"({"result":"none"})", R"({"result":[]})", "{}", "[1]"}) {
        services.answerWith(Endpoint::SoftwareUpdate, sim::WebAnswer::data(body));
        check();
        runFor(0s);
        EXPECT_FALSE(answers.last().offeredUpdate()) << body;
    }
    // Each of the five bodies still counts as a completed check, even though it offers nothing.
    EXPECT_EQ(answers.count(), 5);
}

using UpdateRecord = RunFixture;

TEST_F(UpdateRecord, PacksAndShowsVersions)
{
    // A fourth part is ignored and a part that is no number counts as 0. A part above 99 runs over
    // into the next: 1.2.345 gives 10000 + 200 + 345 = 10545, which is shown as 1.5.45.
    const std::tuple<QString, std::uint32_t, QString> cases[] = {
        {u"1.2.3.4"_s, 10203, u"1.2.3"_s}, {u"2.0"_s, 20000, u"2.0.0"_s},      {u"1.x.3"_s, 10003, u"1.0.3"_s},
        {u"0.1.0"_s, 100, u"0.1.0"_s},     {u"1.2.345"_s, 10545, u"1.5.45"_s}, {QString(), 0, QString()}};
    for (const auto& [text, packed, shown] : cases) {
        EXPECT_EQ(Softwareupdate::getVersionNumber(text), packed);
        EXPECT_EQ(Softwareupdate::getVersionNumberOutput(packed), shown);
    }
}

TEST_F(UpdateRecord, ReadsNumbersFromTextsAndSurvivesARoundTrip)
{
    // The numbers come as texts here, and a changelog that can't be parsed leaves the record
    // without one instead of spoiling it.
    const QByteArray record = R"({"id":"7","versionNumber":"20001","availableFrom":"x","availableTo":0,
        "releaseDate":"1489050300000","forceUpdate":"1","changelog":"not JSON"})";
    Softwareupdate update = Softwareupdate::fromObject(QJsonDocument::fromJson(record).object());
    EXPECT_EQ(update.getChangelog(u"de_DE"_s), QString());
    update.setChangelog(u"de_DE"_s, u"a\rb"_s);
    update.setComment(u"c\rd"_s);

    const QJsonObject written = Softwareupdate::toObject(update);
    // The record had no download address, and it is written as a single space.
    EXPECT_EQ(written[u"downloadURL"].toString(), u" "_s);
    // The line break inside the changelog is stored as a marker and turned back when the record is
    // read.
    EXPECT_EQ(written[u"changelog"].toString(), uR"({"de_DE":"a#nl#b"})"_s);

    const Softwareupdate read = Softwareupdate::fromObject(written);
    EXPECT_EQ(read.id, 7U);
    // The release date is 1489050300000 ms, which is 09:05 UTC on 9 March 2017. The unreadable
    // start date shows as nothing, and the end date of 0 as a dash.
    EXPECT_EQ((QStringList{read.versionNumberOutput, read.availableFromOutput, read.availableToOutput,
                           read.releaseDateOutput, read.forceUpdateOutput, read.isBetaOutput, read.getComment()}
                   .join(u'|')),
              u"2.0.1||-|09.03.2017 - 09:05|Ja|Nein|c\rd"_s);
}

TEST_F(UpdateRecord, KeepsOnlyAWebAddressForTheDownload)
{
    const auto kept = [](const QString& address) {
        // An address that was refused no longer equals the one that was put in.
        return Softwareupdate::fromObject({{u"downloadURL"_s, address}}).downloadURL == address;
    };
    EXPECT_TRUE(kept(u"http://example.com/app"_s));
    EXPECT_FALSE(kept(u"file:///usr/bin/xterm"_s));
    EXPECT_FALSE(kept(u"smb://example.com/app.exe"_s));
}

}  // namespace
}  // namespace kelvo
