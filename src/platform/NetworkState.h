#pragma once

#include <QObject>

namespace kelvo {

/// Whether the machine is on a network, as far as its operating system can tell.
class NetworkState : public QObject
{
    Q_OBJECT

public:
    /// The state of the real machine, unless the run was given another.
    static NetworkState& getInstance();

    virtual bool isUp() const = 0;

signals:
    /// The machine joined, left or switched a network.
    void changed();
};

}  // namespace kelvo
