#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "engine/render/material.h"
#include "engine/render/model/model_level.h"
#include "engine/render/view.h"

namespace brimbo {

class Model;

/// The stages of a picture, in order.
enum class DrawQueue { SOLID, SKY, FLOOR, BLENDED };

/// Everything that one camera draws in one frame: gathered, culled, sorted and sent to the graphics card.
class DrawList {
public:
    DrawList();

    /// Forgets the last picture but keeps its memory.
    void Begin(const View& view);
    const View& GetView() const { return *_view; }

    /// `pose` holds a world matrix for each of the model's bones; a matrix of zeros hides its bone. Without a `queue`
    /// the material decides. The material must last until Submit.
    void Add(Model& model, std::span<const Mat4> pose, const Material& material, std::optional<DrawQueue> queue = {});

    /// Small things share one mesh in world space, and so one draw call, for each way of blending.
    Mesh& Batch(Blend blend) { return _batches[static_cast<size_t>(blend)].mesh; }
    /// Copies a model into a batch. `place` must not stretch it unevenly if it is shaded.
    void Stamp(Model& model, const Mat4& place, Color tint, Blend blend);

    /// Draws into the frame buffer that is bound.
    void Submit();

private:
    struct Item {
        DrawQueue queue;
        float rank;
        std::variant<ModelLevel*, Geometry*> triangles;  ///< A model's, or a batch's.
        const Material* material;
        size_t firstBone;
        size_t boneCount;
    };
    struct Shared {
        Mesh mesh;
        Material material;
        std::unique_ptr<Geometry> geometry;
    };

    void QueueBatches();

    std::optional<View> _view;
    std::vector<Item> _items;
    std::vector<Mat4> _bones;
    std::array<Shared, 3> _batches;
};

/// The box round a posed model, in the world. Nothing when all of it is hidden.
std::optional<Bounds> PosedBounds(Model& model, std::span<const Mat4> pose);

}  // namespace brimbo
