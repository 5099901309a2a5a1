/*
 * Runs the fuzz targets over the stored corpus as ordinary tests, one folder for each target.
 */
#include "fuzz/targets/FuzzTargets.h"
#include "platform/Text.h"
#include "support/Files.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

void replay(const QString& folder, void (*target)(FuzzInput))
{
    const QDir corpus(QStringLiteral(KELVO_FUZZ_CORPUS "/") + folder);
    const QStringList names = namesIn(corpus.path());
    // An empty folder would let the loop below pass without testing anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        const QByteArray input = readFile(corpus.filePath(name));
        // The target reads through a span, so the bytes must stay alive until it returns.
        target(FuzzInput(asByteSpan(input)));
    }
}

TEST(FuzzCorpus, DeviceBytes)
{
    replay(u"device"_s, fuzzDevice);
}

TEST(FuzzCorpus, ServiceAnswers)
{
    replay(u"service"_s, fuzzService);
}

TEST(FuzzCorpus, FirmwareFiles)
{
    replay(u"firmware"_s, fuzzFirmware);
}

TEST(FuzzCorpus, StoreAndLanguageFiles)
{
    replay(u"file"_s, fuzzFile);
}

}  // namespace
}  // namespace kelvo
