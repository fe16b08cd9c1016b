#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Label;
struct UserSkinData;

/// A skin's cards on the way to its next level: "3/4", or "12/-" at the top.
class CardBar : public Component {
public:
    static void Describe(Schema& schema);

    /// Null is a skin that is not owned, and so one card short.
    void Show(const UserSkinData* skin);
    /// Empty, and without a count.
    void Clear() { Draw("", 0); }

private:
    void Draw(std::string_view count, float rate);

    Ref<Label> _count;
    Ref<SceneObject> _bar;
    Ref<SceneObject> _barComplete;
};

}  // namespace brimbo
