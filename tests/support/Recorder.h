/*
 * Connects to a Qt signal and stores a copy of the arguments of each emission, for tests to count
 * and inspect.
 */
#pragma once

#include <QObject>

#include <tuple>
#include <type_traits>
#include <vector>

namespace kelvo {

/// Records every emission of one signal: `Recorder saves(store, &ConfigCache::configCacheSavedEvent);`
template <typename... Arguments>
class Recorder
{
public:
    // `Owner` is separate from `Sender` so that a signal inherited from a base class fits too.
    template <typename Sender, typename Owner>
    Recorder(const Sender& sender, void (Owner::*signal)(Arguments...))
    {
        QObject::connect(&sender, signal, &_listener, [this](Arguments... values) { _calls.emplace_back(values...); });
    }

    int count() const { return static_cast<int>(_calls.size()); }
    void clear() { _calls.clear(); }

    /// One argument of one emission.
    template <std::size_t ARGUMENT = 0>
    const auto& at(int index) const
    {
        return std::get<ARGUMENT>(_calls.at(static_cast<std::size_t>(index)));
    }

    template <std::size_t ARGUMENT = 0>
    const auto& last() const
    {
        // With nothing recorded the index is -1, which becomes a huge unsigned number, and `at`
        // throws.
        return at<ARGUMENT>(count() - 1);
    }

private:
    std::vector<std::tuple<std::decay_t<Arguments>...>> _calls;
    // Declared last and so destroyed first, which cuts the connection before `_calls` goes.
    QObject _listener;
};

}  // namespace kelvo
