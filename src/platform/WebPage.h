#pragma once

#include <QByteArray>

namespace kelvo {

/// Whether an answer is an HTML page. Portals and proxies send theirs in place of anything, with a success status.
inline bool isWebPage(const QByteArray& body)
{
    const QByteArray start = body.left(256).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

}  // namespace kelvo
