#pragma once

#include <QUrl>

namespace kelvo {

/// Whether the address is http or https and names a host.
bool isWebAddress(const QUrl& url);

/// Whether nobody else can read or alter the traffic: https, or http that stays on this machine.
bool isSecureAddress(const QUrl& url);

/// Whether scheme, host and port agree.
bool isSameOrigin(const QUrl& first, const QUrl& second);

}  // namespace kelvo
