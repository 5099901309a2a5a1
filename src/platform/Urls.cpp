/*
 * Sorts addresses by scheme, host and port alone, without any network lookup.
 */
#include "platform/Urls.h"

#include <QHostAddress>

namespace kelvo {
namespace {

bool isHttps(const QUrl& url)
{
    return url.scheme() == u"https";
}

int portOf(const QUrl& url)
{
    // The scheme's default stands in for a port that is not given, so https without a port and
    // https with port 443 count as the same origin.
    return url.port(isHttps(url) ? 443 : 80);
}

}  // namespace

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (isHttps(url) || url.scheme() == u"http");
}

bool isSecureAddress(const QUrl& url)
{
    // A host name is no IP literal and gives a null QHostAddress, which is not loopback; hence
    // localhost is compared by name.
    return isWebAddress(url) && (isHttps(url) || url.host() == u"localhost" || QHostAddress(url.host()).isLoopback());
}

bool isSameOrigin(const QUrl& first, const QUrl& second)
{
    return first.scheme() == second.scheme() && first.host() == second.host() && portOf(first) == portOf(second);
}

}  // namespace kelvo
