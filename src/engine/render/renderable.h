#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brimbo {

class DrawList;

/// A component that cameras draw while it is shown. It does all its work in Draw, so that a frame which is not drawn
/// spends nothing on it.
class Renderable : public Component {
public:
    static const std::vector<Renderable*>& All();

    /// Runs once for each camera that sees the object's layer.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    size_t _slot = 0;
};

}  // namespace brimbo
