#pragma once

#include "platform/NetworkState.h"
#include "platform/UrlOpener.h"

#include <QList>

namespace kelvo {

/// A network that is up or down as the test says.
class FakeNetworkState final : public NetworkState
{
public:
    bool isUp() const override { return _up; }

    void setUp(bool up)
    {
        _up = up;
        emit changed();
    }

private:
    bool _up = true;
};

/// A browser that only remembers what it was asked to open.
class FakeBrowser final : public UrlOpener
{
public:
    QList<QUrl> opened;

private:
    bool launch(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
};

}  // namespace kelvo
