#pragma once

namespace kelvo {

/// Base of the model objects whose device family decides which capability interfaces they implement. Users ask for
/// the capability they need, never for the family: `if (auto* age = settings.as<IAge>()) …`.
class CapabilityHolder
{
public:
    CapabilityHolder() = default;
    CapabilityHolder(const CapabilityHolder&) = delete;
    CapabilityHolder& operator=(const CapabilityHolder&) = delete;
    virtual ~CapabilityHolder() = default;

    /// Null when the capability is not offered.
    template <typename Capability>
    Capability* as()
    {
        return dynamic_cast<Capability*>(this);
    }
    template <typename Capability>
    const Capability* as() const
    {
        return dynamic_cast<const Capability*>(this);
    }

    template <typename Capability>
    bool offers() const
    {
        return as<Capability>() != nullptr;
    }
};

}  // namespace kelvo
