#pragma once

#include <string_view>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace brimbo {

class Group;
class Image;
class Label;
class TouchButton;

/// The look of one of the pad's four buttons: what it does now, and whether it can be used.
class PadButtonUI : public Component {
public:
    /// An action's picture, and the key of its name.
    struct Face {
        Sprite sprite;
        std::string_view caption;
    };

    static void Describe(Schema& schema);

    void Show(const Face& face);
    void Usable(bool usable);
    /// Unusable behind a filling ring while `left` of `total` seconds remain; usable at 0.
    void CoolDown(float left, float total);
    /// Hidden, it still takes a finger, so that the first touch on it both brings it back and presses it.
    void Reveal(bool shown);

private:
    void OnCreate() override;

    Ref<TouchButton> _control;
    Ref<Group> _look;
    Ref<Image> _sprite;
    Ref<Label> _caption;
    Ref<SceneObject> _disable;
    Ref<Image> _coolTime;
    Color _enableColor;
    Color _disableColor{1, 1, 1, 0};
};

}  // namespace brimbo
