#include "communication/firmware/FirmwareCheck.h"
#include "communication/firmware/FirmwareUpdateUnit.h"
#include "core/ServiceSettings.h"
#include "core/language/LanguageManager.h"
#include "fuzz/targets/FuzzTargets.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "online/sharing/UploadAnswer.h"
#include "online/swUpdate/ServiceEvent.h"
#include "platform/ContentEncoding.h"
#include "platform/OAuth2Client.h"
#include "platform/WebPage.h"
#include "support/RunFixture.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"

#include <QJsonDocument>

#include <array>

namespace kelvo {
namespace {

using testing::AnyOf;

/// A line break in a token would start another header.
void expectFitForHeader(const QString& token)
{
    EXPECT_FALSE(token.isEmpty() || token.contains(u'\r') || token.contains(u'\n'));
}

void readFirmwareCheck(const QByteArray& body)
{
    const TestRun run;
    ServiceSettings::set(ServiceSetting::FirmwareResponseKey, u"k"_s);
    auto unit = firmwareCheck::readAnswer(
        body, {{u"kxID"_s, u"7"_s}, {u"firmware"_s, u"10200"_s}, {u"bleFirmware"_s, u"1.5"_s}});
    if (!unit)
        return;
    EXPECT_TRUE(std::ranges::is_sorted(unit->availableUpdates, {}, &FirmwareUpdateItem::updatePriority));
    for (const FirmwareUpdateItem& offer : std::as_const(unit->availableUpdates))
        EXPECT_THAT(offer.firmwareType, AnyOf(u"FW"_s, u"BLE"_s));
}

void readSoftwareUpdate(const QByteArray& body)
{
    const TestRun run;
    const auto update = ServiceEvent{.result = QJsonDocument::fromJson(body).object()}.offeredUpdate();
    if (!update)
        return;
    // The address is handed to the system, which would start a program for any other scheme.
    if (!update->downloadURL.isEmpty()) {
        EXPECT_THAT(QUrl(update->downloadURL).scheme(), AnyOf(u"http"_s, u"https"_s));
    }
    const Softwareupdate copy = Softwareupdate::fromObject(Softwareupdate::toObject(*update));
    EXPECT_EQ(copy.versionNumber, update->versionNumber);
    EXPECT_EQ(copy.getComment(), update->getComment());
    for (const QString& locale : LanguageManager::LOCALES)
        EXPECT_EQ(copy.getChangelog(locale), update->getChangelog(locale));
}

void readUploadAnswers(const QByteArray& body)
{
    const UploadAnswer answer = UploadAnswer::fromJson(body);
    EXPECT_FALSE(answer.isAccepted() && answer.isDuplicate);
    // TrainingPeaks need not name an id, so its answer is refused only when it is a web page from something in
    // between, whatever the page holds.
    const UploadAnswer workout = UploadAnswer::fromWorkoutXml(body);
    EXPECT_EQ(workout.hasError, isWebPage(body));
}

/// The input follows the redirect address of an implicit grant.
void followRedirect(const QByteArray& tail)
{
    const QString redirectUri = u"https://example.org/done"_s;
    TestRun run;
    TestServices services(run);
    FakeLoginViewer viewer(services);
    const std::shared_ptr<WebView> view = viewer.createWebView();
    OAuth2Client client(QUrl(services.address()), {});
    QObject::connect(&client, &OAuth2Client::finished, [](const OAuth2Result& result) {
        if (result.succeeded())
            expectFitForHeader(result.accessToken);
        else
            EXPECT_TRUE(result.accessToken.isEmpty());
    });
    client.getAccessToken(
        {.type = OAuth2Grant::Type::Implicit, .webView = view, .redirectUri = redirectUri, .state = u"s"_s});
    std::ignore = view->reportNavigation(QUrl(redirectUri + QString::fromUtf8(tail)));
}

/// The input is the token endpoint's answer to a rider's login.
template <typename Account, sim::Endpoint TOKEN_ENDPOINT>
void logInWith(const QByteArray& body)
{
    TestRun run;
    TestServices services(run);
    FakeLoginViewer viewer(services);
    services.answerWith(TOKEN_ENDPOINT, sim::WebAnswer::data(body, "application/json"));
    auto& account = Account::getInstance();

    account.checkLogin(true);
    run.runFor(1s);
    ASSERT_TRUE(viewer.popUp() && viewer.popUp()->webView);
    viewer.popUp()->webView->press("allow");
    run.runFor(1s);

    EXPECT_FALSE(services.requests(TOKEN_ENDPOINT).isEmpty());
    if (!account.loggedOut())
        expectFitForHeader(account.accessToken().value_or(QString()));
    // The next check works with the lifetime and the refresh token that the answer gave.
    account.checkLogin(false);
    run.runFor(1s);
}

/// The input is a body in one of the compressed encodings that the app asks for.
void readCompressed(const QByteArray& body)
{
    constexpr qint64 LIMIT = 1 << 20;
    for (const QByteArray encoding : {"gzip", "deflate"}) {
        const DecodedContent content = decodeContent(encoding, body, LIMIT);
        EXPECT_LE(content.body.size(), LIMIT);
        if (!content.error.isEmpty()) {
            EXPECT_TRUE(content.body.isEmpty());
        } else if (content.checked) {
            // A stream is whole only with its very last byte, and what follows its end is no part of it.
            const DecodedContent cut = decodeContent(encoding, body.chopped(1), LIMIT);
            EXPECT_TRUE(!cut.error.isEmpty() || cut.body == content.body);
            EXPECT_EQ(decodeContent(encoding, body + "\n", LIMIT).body, content.body);
        } else if (encoding == "gzip") {
            // Only "deflate" may come without a check sum.
            EXPECT_TRUE(body.isEmpty());
        }
    }
}

constexpr std::array READERS{readFirmwareCheck,
                             readSoftwareUpdate,
                             readUploadAnswers,
                             followRedirect,
                             logInWith<StravaOAuth, sim::Endpoint::StravaToken>,
                             logInWith<TrainingPeaksOAuth, sim::Endpoint::TrainingPeaksToken>,
                             readCompressed};

}  // namespace

void fuzzService(FuzzInput input)
{
    const auto read = READERS[input.takeByte() % READERS.size()];
    read(input.takeText());
}

}  // namespace kelvo
