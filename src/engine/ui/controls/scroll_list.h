#pragma once

#include "base/color.h"
#include "engine/ui/controls/control.h"

namespace brimbo {

/// Clips its content, a child that is usually sized by a Layout and a Fitter, and moves it up and down by drag or
/// wheel. It is back at the start each time it is shown.
class ScrollList : public Control {
public:
    static void Describe(Schema& schema);

    /// The parent for the rows.
    SceneObject& Content() const { return *_content; }
    /// Units from the top.
    float Offset() const { return _offset; }
    void Offset(float offset);
    /// Scrolls just far enough to show an object of the content.
    void Reveal(SceneObject& row);
    /// Positive steps go towards the start.
    void Wheel(float steps);
    /// How far it can scroll; 0 when everything fits.
    float Range() const;

    void Adjust(Placement& placement) const override;
    void DrawOver(Painter& painter, const Box& box) const override;
    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch&) override { _grip.reset(); }
    void OnCancel() override { _grip.reset(); }

protected:
    void OnShow() override;

private:
    struct Grip {
        float along;
        float offset;
    };

    void OnUpdate() override;
    void Coast();
    void MoveTo(float offset);

    Ref<SceneObject> _content;
    Color _barColor{0, 0, 0, 0.3f};
    float _offset = 0;
    float _lastOffset = 0;
    /// Units a second.
    float _speed = 0;
    std::optional<Grip> _grip;
};

}  // namespace brimbo
