#pragma once

#include <QUrl>

namespace kelvo {

/// Opens web pages in the system's browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& getInstance();

    /// Refuses everything but http and https: the desktop would hand any other scheme to some program.
    bool open(const QUrl& url);

protected:
    virtual bool launch(const QUrl& url);
};

}  // namespace kelvo
