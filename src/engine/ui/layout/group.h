#pragma once

#include "engine/ui/widget.h"

namespace brimbo {

/// Fades, clips or lets pointers through an object and everything below it.
class Group : public Widget {
public:
    static void Describe(Schema& schema);

    float Alpha() const { return _alpha; }
    void Alpha(float alpha) { _alpha = alpha; }
    /// False lets pointers pass through.
    bool Solid() const { return _solid; }
    void Solid(bool solid) { _solid = solid; }

    void Adjust(Placement& placement) const override;

private:
    float _alpha = 1;
    bool _solid = true;
    bool _clips = false;
};

}  // namespace brimbo
