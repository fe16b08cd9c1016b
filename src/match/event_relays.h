// Two components that let a clip's event reach any function.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/schema.h"

namespace brimbo {

/// Takes the event "OnCallback(name)".
class AnimationCallback : public Component {
public:
    using OnAnimationCallback = std::function<void(const std::string& name)>;

    static void Describe(Schema& schema) { schema.Action("OnCallback", &AnimationCallback::OnCallback); }

    void SetCallback(OnAnimationCallback callback) { _callback = std::move(callback); }
    void OnCallback(const std::string& name) {
        if (const auto callback = _callback) callback(name);
    }

private:
    OnAnimationCallback _callback;
};

/// Takes the event "Hit".
class EventReceiver : public Component {
public:
    using EventCallback = std::function<void()>;

    static void Describe(Schema& schema) { schema.Action("Hit", &EventReceiver::Hit); }

    void SetCallback(EventCallback hit) { _hit = std::move(hit); }
    void Hit() {
        if (const auto hit = _hit) hit();
    }

private:
    EventCallback _hit;
};

}  // namespace brimbo
