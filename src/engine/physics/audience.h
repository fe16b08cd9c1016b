#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace brimbo {

/// The components of one object that implement `Listener`, searched for once rather than at every event.
template <class Listener>
class Audience {
public:
    /// Calls `tell` with each enabled listener. What one of them throws is logged, and the others are still told.
    template <class Tell>
    void Address(const SceneObject& object, Tell&& tell) {
        AdmitNewcomers(object);
        for (size_t i = 0; i < _members.size(); ++i) {
            const Member member = _members[i];
            if (member.component->Enabled()) member.component->Guard([&] { tell(*member.listener); });
        }
    }

private:
    struct Member {
        Component* component;
        Listener* listener;
    };

    // An object's components only ever grow in number, and die together.
    void AdmitNewcomers(const SceneObject& object) {
        for (; _searched < object.Components().size(); ++_searched) {
            Component* component = object.Components()[_searched].get();
            if (auto* listener = dynamic_cast<Listener*>(component)) _members.push_back({component, listener});
        }
    }

    std::vector<Member> _members;
    size_t _searched = 0;
};

}  // namespace brimbo
