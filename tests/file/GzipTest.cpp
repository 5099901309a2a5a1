/*
 * Compresses bytes and files and lets the gzip program, not the code under test, unpack the
 * result. GZIPBytesEncoder gives the bytes themselves; GZIPEncoder writes them to a file or into a
 * folder, where it derives the name. Failed runs must leave the folder as it was.
 */
#include "file/gzip/GZIPBytesEncoder.h"
#include "file/gzip/GZIPEncoder.h"
#include "support/Files.h"
#include "support/Programs.h"
#include "support/RunFixture.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <random>

namespace kelvo {
namespace {

class Gzip : public RunFixture
{
protected:
    static QByteArray unpacked(const QString& path) { return outputOf(u"gzip"_s, {u"-dc"_s, path}); }
    // Bytes 4 to 7 of a member hold the modification time in seconds, low byte first.
    static qint64 timeOf(const QString& path) { return qFromLittleEndian<quint32>(readFile(path).mid(4, 4).data()); }

    const QString folder = homePath(u"upload"_s);
    const QString source = folder + u"/ride.tcx"_s;
};

TEST_F(Gzip, TheHeaderNamesTheOperatingSystem)
{
    const std::pair<OperatingSystem, QByteArray> cases[]{
        {OperatingSystem::Android, "03"}, {OperatingSystem::Windows, "0b"}, {OperatingSystem::MacOS, "07"}};
    for (const auto& [system, byte] : cases) {
        platformFacts().operatingSystem = system;
        // Empty input still gives a whole member: ten header bytes with the system last, an empty
        // deflate block 03 00, and zeros for checksum and length.
        EXPECT_EQ(toQByteArray(GZIPBytesEncoder::compressToByteArray({})).toHex(' '),
                  "1f 8b 08 00 00 00 00 00 04 " + byte + " 03 00 00 00 00 00 00 00 00 00");
    }
}

TEST_F(Gzip, AnOutsideReaderGetsTheInputBack)
{
    QByteArray noise(300'000, '\0');
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    const QString member = homePath(u"member.gz"_s);

    for (const QByteArray& content : {noise, "<Trackpoint/>"_ba.repeated(100'000), QByteArray(65536, 'x'), ""_ba}) {
        ASSERT_TRUE(GZIPEncoder::compressToFile(asByteSpan(content), member));
        outputOf(u"gzip"_s, {u"-t"_s, member});
        // Compared inside EXPECT_TRUE, so a failure prints the size and not 300000 bytes.
        EXPECT_TRUE(unpacked(member) == content) << content.size();
    }
}

TEST_F(Gzip, InAFolderTheMemberIsNamedAndDatedAfterItsSource)
{
    writeFile(source, "ride");
    QFile file(source);
    // Setting the time needs an open file, and Append keeps its content.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'500'000'000'900), QFileDevice::FileModificationTime);

    ASSERT_TRUE(GZIPEncoder::compressToFile(source, folder));
    EXPECT_EQ(unpacked(source + u".gz"_s), "ride");
    EXPECT_EQ(timeOf(source + u".gz"_s), 1'500'000'000);

    // Bytes have no name or date of their own: the member becomes output.gz and takes the
    // fixture's clock.
    ASSERT_TRUE(GZIPEncoder::compressToFile(Bytes{1}, folder));
    EXPECT_EQ(timeOf(folder + u"/output.gz"_s), clock.now().toSecsSinceEpoch());
}

TEST_F(Gzip, FailuresAreToldAndLeaveNoMember)
{
    writeFile(source, "ride");
    const QString noFile =
        u"If src is a File instance, it must specify the location of an existing file (not a directory)."_s;

    EXPECT_EQ(GZIPEncoder::compressToFile(source, {}).error, u"src and output can't be null."_s);
    EXPECT_EQ(GZIPEncoder::compressToFile(folder, folder).error, noFile);
    EXPECT_EQ(GZIPEncoder::compressToFile(source + u'x', folder).error, noFile);
    {
        // Twelve bytes hold the ten of the header but not the whole member, so writing fails
        // midway.
        const FullDisk disk(12);
        EXPECT_FALSE(GZIPEncoder::compressToFile(source, folder));
    }
    EXPECT_THAT(namesIn(folder), testing::ElementsAre(u"ride.tcx"_s));
}

}  // namespace
}  // namespace kelvo
