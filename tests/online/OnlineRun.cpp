/*
 * Turns tracing on for a run and, when the run ends, searches the collected output and the files
 * under the home folder for secrets that the three services have issued.
 */
#include "OnlineRun.h"

#include "support/Files.h"

#include <QDirIterator>

namespace kelvo {

OnlineRun::OnlineRun()
{
    platformFacts().debugging = true;
}

OnlineRun::~OnlineRun()
{
    // The run ends before the search, so that texts and files from its last steps are searched
    // too.
    endRun();

    const QString texts = (console + errors + warnings).join(u'\n');
    QString textsAndFiles = texts;
    QDirIterator files(homePath(u"."_s), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        textsAndFiles += QString::fromLatin1(readFile(files.next()));

    const QStringList issued =
        services.strava.issuedSecrets() + services.facebook.issuedSecrets() + services.trainingPeaks.issuedSecrets();
    // The head of a token looks the same however it is escaped.
    for (const QString& secret : issued)
        EXPECT_FALSE(textsAndFiles.contains(secret.left(16))) << qPrintable(texts);
    EXPECT_FALSE(texts.contains(services.strava.registration.clientSecret));
    EXPECT_FALSE(texts.contains(services.trainingPeaks.registration.clientSecret));
}

}  // namespace kelvo
