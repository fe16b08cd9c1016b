#include <map>
#include <numeric>
#include <tuple>

#include "engine/render/model/mesh_edit.h"

namespace brimbo {
namespace {

constexpr float WELDS_PER_UNIT = 2000;
constexpr float SAME_DIRECTION = 0.99f;
constexpr float LONGEST_MITRE = 1.7f;

auto WeldKey(const Vertex& vertex) {
    const Vec3 cell = glm::round(vertex.position * WELDS_PER_UNIT);
    return std::tuple(cell.x, cell.y, cell.z, vertex.bone, vertex.phase);
}

// All the vertices in one place. They share one vertex of the shell, so that the line does not tear at a sharp edge.
struct Corner {
    Vertex first;
    std::vector<Vec3> normals;

    void Meet(Vec3 normal) {
        if (std::ranges::none_of(normals, [&](Vec3 known) { return Dot(known, normal) > SAME_DIRECTION; })) {
            normals.push_back(normal);
        }
    }

    // A sharp corner goes out further than a face, which keeps the line as wide there as elsewhere.
    Vertex Inked(Vec4 ink) const {
        Vertex vertex = first;
        vertex.normal = Normalized(std::accumulate(normals.begin(), normals.end(), Vec3(0)));
        vertex.outline /= std::max(Dot(vertex.normal, first.normal), 1 / LONGEST_MITRE);
        vertex.paint = {Vec4(Vec3(ink), first.paint.color.a), 0};
        vertex.glow = 1;
        vertex.gloss = 0;
        return vertex;
    }
};

}  // namespace

void Outline(Mesh& mesh, Vec4 ink) {
    std::map<decltype(WeldKey({})), uint32_t> cornerAt;
    std::vector<Corner> corners;
    Mesh shell;
    // Walking the indices backwards turns the shell inside out.
    for (auto index = mesh.indices.rbegin(); index != mesh.indices.rend(); ++index) {
        const Vertex& vertex = mesh.vertices[*index];
        if (vertex.outline <= 0) continue;
        const auto [entry, fresh] = cornerAt.try_emplace(WeldKey(vertex), static_cast<uint32_t>(corners.size()));
        if (fresh) corners.push_back({vertex, {}});
        corners[entry->second].Meet(vertex.normal);
        shell.indices.push_back(entry->second);
    }
    for (const Corner& corner : corners) shell.Add(corner.Inked(ink));
    for (Vertex& vertex : mesh.vertices) vertex.outline = 0;
    mesh.Append(shell);
}

}  // namespace brimbo
