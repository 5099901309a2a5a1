/*
 * Hashes the current time, a platform description, a random number and a running counter into one
 * identifier. The counter changes with each call, even within one millisecond.
 */
#include "core/utils/GUID.h"

#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Scheduler.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

#include <limits>

namespace kelvo {

QString GUID::create()
{
    constexpr qsizetype IDENTIFIER_BYTES = 16;

    const double random = QRandomGenerator::global()->bounded(std::numeric_limits<double>::max());
    const QString seed = QString::number(scheduler().now().toMSecsSinceEpoch()) + platformFacts().description +
                         QString::number(random, 'g', std::numeric_limits<double>::max_digits10) +
                         QString::number(RunScope::instance<GUID>()._counter++);
    const QByteArray digest = QCryptographicHash::hash(seed.toLatin1(), QCryptographicHash::Sha1);
    // SHA-1 gives 20 bytes, of which a UUID takes 16. No version or variant bits are set.
    return QUuid::fromRfc4122(digest.first(IDENTIFIER_BYTES)).toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace kelvo
