#pragma once

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/overlay.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/ui_mesh.h"

namespace brimbo {

/// Draws every shown canvas over the finished frame.
class UiOverlay final : public Overlay {
public:
    UiOverlay();

    void Prepare(bool still) override;
    void DrawOnScreen(int width, int height) override;

private:
    /// False when the atlas ran out of room.
    bool Paint();

    Atlas _atlas;
    UiMesh _mesh;
    ShaderProgram _textured;
    ShaderProgram _plain;
    Geometry _geometry;
};

}  // namespace brimbo
