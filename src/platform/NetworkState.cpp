#include "platform/NetworkState.h"

#include "platform/RunScope.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

#include <algorithm>

namespace kelvo {
namespace {

bool leadsOutside(const QNetworkInterface& adapter)
{
    return adapter.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(adapter.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
}

class SystemNetworkState final : public NetworkState
{
public:
    SystemNetworkState()
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const auto* system = QNetworkInformation::instance();
        connect(system, &QNetworkInformation::reachabilityChanged, this, &NetworkState::changed);
        connect(system, &QNetworkInformation::transportMediumChanged, this, &NetworkState::changed);
    }

    bool isUp() const override
    {
        using enum QNetworkInformation::Reachability;
        const auto* system = QNetworkInformation::instance();
        const auto reachability = system ? system->reachability() : Unknown;
        if (reachability == Unknown)
            return std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
        return reachability == Online || reachability == Site;
    }
};

}  // namespace

NetworkState& NetworkState::getInstance()
{
    return RunScope::instance<NetworkState, SystemNetworkState>();
}

}  // namespace kelvo
