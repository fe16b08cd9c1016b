/*
 * Prepare walks the visible canvases and lets their widgets fill the mesh and the atlas;
 * DrawOnScreen uploads that mesh and draws it run by run, so it needs Prepare to have gone before.
 * A pass that overfills the atlas is thrown away and painted again, first with the atlas emptied,
 * then with a larger one.
 */
#include "engine/ui/draw/ui_overlay.h"

#include <algorithm>
#include <limits>

#include "engine/render/gpu/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout/placing.h"

namespace brimbo {
namespace {

constexpr char VERTEX_SHADER[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec2 pixelToClip;
out highp vec2 uv;
out vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
})";

constexpr char PLAIN_SHADER[] = R"(
in vec4 tint;
out vec4 color;
void main() {
    color = tint;
})";

constexpr char TEXTURED_SHADER[] = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = texture(picture, uv) * tint;
})";

class PaintingVisitor final : public PlacementVisitor {
public:
    PaintingVisitor(Atlas& atlas, UiMesh& mesh) : _painter(atlas, mesh) {}

    bool Enter(Placement& placement) override {
        // Animating can change the placement's transform and alpha, so it comes before the tests
        // below, and objects that fail them are animated too.
        ForEachWidget(*placement.object, [&](const Widget& widget) { widget.Animate(placement); });
        const Vec2 scale = placement.toScreen.Scale();
        if (placement.alpha < FAINTEST || scale.x == 0 || scale.y == 0) return false;
        if (NearClip(placement)) Paint(placement, &Widget::Draw);
        // True even when nothing was painted, since a child may lie inside the clip when its
        // parent does not.
        return true;
    }

    void Leave(const Placement& placement) override {
        if (placement.clipsChildren) Paint(placement, &Widget::DrawOver);
    }

private:
    static constexpr float FAINTEST = 0.002f;
    /// How far outlines and shadows may reach out of a box, in units.
    static constexpr float OVERHANG = 24;

    // Rows that are scrolled out of sight are neither shaped nor rasterised.
    static bool NearClip(const Placement& placement) {
        // The overhang counts on both sides: a box of 100 by 40 units is tested as 148 by 88.
        const Box reach = Box::Around(placement.box.Centre(), placement.box.Size() + 2 * OVERHANG);
        return !placement.clip.Overlap(placement.toScreen.Bounds(reach)).Empty();
    }

    void Paint(const Placement& placement, void (Widget::*draw)(Painter&, const Box&) const) {
        ForEachWidget(*placement.object, [&](const Widget& widget) {
            _painter.Where(placement);
            widget.Guard([&] { (widget.*draw)(_painter, placement.box); });
        });
    }

    Painter _painter;
};

std::vector<Canvas*> SeenCanvases() {
    std::vector<Canvas*> canvases = Canvas::InOrder();
    const auto cover = std::find_if(canvases.rbegin(), canvases.rend(), std::mem_fn(&Canvas::Opaque));
    // The base of a reverse iterator is one past its element, so std::prev keeps the covering
    // canvas itself: if B is opaque in A B C, only A goes.
    if (cover != canvases.rend()) canvases.erase(canvases.begin(), std::prev(cover.base()));
    return canvases;
}

}  // namespace

UiOverlay::UiOverlay()
    : _textured(VERTEX_SHADER, TEXTURED_SHADER),
      _plain(VERTEX_SHADER, PLAIN_SHADER),
      _geometry(sizeof(UiMesh::Vertex), {{2, VertexAttribute::FLOAT, offsetof(UiMesh::Vertex, at)},
                                         {2, VertexAttribute::FLOAT, offsetof(UiMesh::Vertex, uv)},
                                         {4, VertexAttribute::UNIT_BYTE, offsetof(UiMesh::Vertex, color)}}) {}

void UiOverlay::Prepare(bool still) {
    // A portrait takes longer to make than a frame lasts, so a window full of new ones fills in one by one.
    Sprite::Ration(still ? std::numeric_limits<int>::max() : 1);
    if (Paint()) return;
    _atlas.Clear();
    if (Paint()) return;
    _atlas.Grow();
    // Whatever finds no room even now has an empty patch for this frame.
    Paint();
}

bool UiOverlay::Paint() {
    _mesh.Clear();
    // Made anew for each pass, because the painter takes hold of the atlas texture when it is
    // built, and Grow may have replaced it.
    PaintingVisitor visitor(_atlas, _mesh);
    for (const Canvas* canvas : SeenCanvases()) Walk(*canvas, visitor);
    return !_atlas.Full();
}

void UiOverlay::DrawOnScreen(int width, int height) {
    if (_mesh.Indices().empty()) return;
    for (ShaderProgram* program : {&_textured, &_plain}) {
        program->Use();
        // A uniform belongs to one program, so both get it. With the shader's minus 1, pixel 0
        // lands on -1 and pixel `width` on 1.
        ShaderProgram::Set(program->Locate("pixelToClip"), 2.0f / Vec2(width, height));
    }
    _geometry.Upload(_mesh.Vertices(), _mesh.Indices());
    for (const UiMesh::Run& run : _mesh.Runs()) {
        (run.texture ? _textured : _plain).Use();
        if (run.texture) run.texture->Bind();
        _geometry.Draw(run.firstIndex, run.indexCount);
    }
}

}  // namespace brimbo
