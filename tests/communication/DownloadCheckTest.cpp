#include "communication/DownloadCheck.h"

#include "DressedMessages.h"
#include "sim/devices/SampleFirmware.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelvo {
namespace {

using testing::AnyOf;
using testing::Optional;

HttpResponse responseWith(const sim::WebAnswer& answer)
{
    return {.status = answer.status,
            .body = answer.body,
            .lengthChecked = true,
            .contentType = answer.headers.value("Content-Type")};
}

HttpResponse responseWith(const QByteArray& body, const QByteArray& type = {})
{
    return {.status = 200, .body = body, .lengthChecked = true, .contentType = type};
}

TEST(DownloadCheck, AMessageInAnyDressIsRefusedAsAWebPageOrAMessage)
{
    for (const auto& [dress, answer] : dressedMessages()) {
        SCOPED_TRACE(dress);
        EXPECT_THAT(downloadProblem(responseWith(answer)),
                    Optional(AnyOf(u"the answer is a web page"_s, u"the answer is a message, not a file"_s,
                                   u"the answer is empty"_s)));
    }
}

TEST(DownloadCheck, TheTypeOfAMessageRefusesAnyBodyAndAnyOtherTypeNone)
{
    // Text that shows nothing of a message by its shape, and sound files of text and of bytes.
    const QList<QByteArray> bodies{"Service unavailable",
                                   "Gerät unbekannt\r\n\tbitte",
                                   "<b>Bold</b> text",
                                   "<a/> and more",
                                   "<a/><b/>",
                                   QByteArray("<a/>\0\xFF\x01", 7),
                                   sim::sampleGpsFirmware({1, 3}),
                                   sim::sampleStationFirmware({1, 3}),
                                   binaryImage(3134)};
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.left(20).toStdString());
        for (const QByteArray& type : ANY_TYPE)
            EXPECT_EQ(downloadProblem(responseWith(body, type)), std::nullopt) << type.toStdString();
        for (const QByteArray& type : MESSAGE_TYPES)
            EXPECT_TRUE(downloadProblem(responseWith(body, type)).has_value()) << type.toStdString();
    }
}

TEST(DownloadCheck, ASecondCopyAgreesByItsBytesOrByItsLength)
{
    const QByteArray first = binaryImage(1000);
    QByteArray restamped = first;
    restamped[3] = static_cast<char>(~restamped[3]);
    using enum CopyCheck::Outcome;
    constexpr qsizetype ALL = std::numeric_limits<qsizetype>::max();
    const struct
    {
        CopyRule rule;
        QByteArray second;
        /// Of each copy, only so many bytes are used.
        qsizetype used;
        CopyCheck::Outcome outcome;
    } cases[] = {
        {CopyRule::SameBytes, first, ALL, Whole},
        {CopyRule::SameBytes, restamped, ALL, Refused},
        {CopyRule::SameBytes, first.chopped(1), ALL, Refused},
        {CopyRule::SameLength, restamped, ALL, Whole},
        {CopyRule::SameLength, first.chopped(1), ALL, Refused},
        {CopyRule::SameLength, first + first.left(1), ALL, Refused},
        {CopyRule::SameLength, first + first.left(3), 1000, Whole},
        {CopyRule::SameLength, first.chopped(1) + first.left(3), 999, Whole},
        {CopyRule::SameLength, first.chopped(1), 1000, Refused},
        {CopyRule::SameBytes, first.chopped(1) + restamped.left(5), 999, Whole},
        {CopyRule::SameBytes, restamped + first, 1000, Refused},
    };
    for (const auto& [rule, second, used, outcome] : cases) {
        SCOPED_TRACE(static_cast<int>(rule));
        SCOPED_TRACE(second.size());
        HttpResponse response = responseWith(second);
        response.lengthChecked = false;
        EXPECT_EQ(checkCopy(response, {}, rule, used).outcome, FetchAgain);
        const CopyCheck check = checkCopy(response, first, rule, used);
        EXPECT_EQ(check.outcome, outcome);
        EXPECT_EQ(check.problem, outcome == Refused ? u"the answer is incomplete"_s : QString());
    }
}

}  // namespace
}  // namespace kelvo
