#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/log.h"

namespace brimbo {

/// Keeps a Signal's listener connected for as long as it lives. Reset it with `= {}`.
using Subscription = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order they connected. Listeners may come and go while it is
/// raised, and one that throws does not keep the others from hearing it. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Listener listener) {
        if (_raising == 0) std::erase_if(_listeners, [](const auto& each) { return each.expired(); });
        auto slot = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(slot);
        return slot;
    }

    /// For listeners that live as long as the signal does.
    void ConnectForever(Listener listener) { _kept.push_back(Connect(std::move(listener))); }

    void Raise(Args... args) {
        ++_raising;
        for (size_t i = 0, count = _listeners.size(); i < count; ++i) {
            if (const auto listener = _listeners[i].lock()) Guarded("listener", [&] { (*listener)(args...); });
        }
        --_raising;
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
    std::vector<Subscription> _kept;
    int _raising = 0;
};

}  // namespace brimbo
