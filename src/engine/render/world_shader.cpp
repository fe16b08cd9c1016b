/*
 * Readies GL for one draw: UseWorldShader derives the features from material and pose, takes the
 * matching program from a cache, and then sets state, uniforms and textures. The program must be
 * in use before the uniforms are set, because they go to the current one. Programs and pictures
 * are made at first need and kept in static maps.
 */
#include "engine/render/world_shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <glm/gtc/matrix_access.hpp>
#include <map>

#include "base/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/world_shader_source.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr float INK_WIDTH = 0.0145f;  // units, where the picture is 2 units high
constexpr double SWAY_RADIANS_PER_SECOND = 7;
// The sun stands high over the viewer's left shoulder whichever way they face, so no figure is ever against the light.
const Vec3 SUN{-0.48f, 0.72f, -0.5f};

struct Features {
    bool skinned;
    bool lit;
    bool textured;
    bool seeThrough;

    // The ordering makes it a map key.
    auto operator<=>(const Features&) const = default;

    // A skinned variant has room for MAX_BONES, so one program serves poses of different lengths.
    // The flags are written as 1 or 0, because the shader's #if needs numbers.
    std::string Defines() const {
        return fmt::format("#define BONES {}\n#define LIT {:d}\n#define TEXTURED {:d}\n#define SEE_THROUGH {:d}\n",
                           skinned ? MAX_BONES : 1, lit, textured, seeThrough);
    }
};

struct Variant {
    explicit Variant(Features features)
        : program(features.Defines() + WORLD_VERTEX_SHADER, features.Defines() + WORLD_FRAGMENT_SHADER) {}

    // Must stay the first member: the locations below are initialised after it, in order of
    // declaration, by asking it.
    ShaderProgram program;
    int pose = program.Locate("pose");
    int viewToClip = program.Locate("viewToClip");
    int tint = program.Locate("tint");
    int flash = program.Locate("flash");
    int team = program.Locate("team");
    int light = program.Locate("light");
    int offset = program.Locate("offset");
    int swing = program.Locate("swing");
    int inkWidth = program.Locate("inkWidth");
    int cover = program.Locate("cover");
    int through = program.Locate("through");
    int throughSize = program.Locate("throughSize");
    int throughPicture = program.Locate("throughPicture");
};

Variant& VariantFor(Features features) {
    static std::map<Features, Variant> variants;
    // The features serve as key and as constructor argument, and a program is only built when the
    // key is new. Map entries do not move, so the reference stays good as others are added.
    return variants.try_emplace(features, features).first->second;
}

// The path alone is the key, so the first call for a picture settles whether it has mipmaps and
// repeats.
Texture& PictureAt(const std::string& path, bool tiled) {
    static std::map<std::string, Texture> pictures;
    if (const auto known = pictures.find(path); known != pictures.end()) return known->second;
    // A path that the asset lookup does not find is loaded as it stands.
    const Bitmap bitmap = Bitmap::Load(Assets::Find(path, ".svg").value_or(path));
    const TextureOptions options{.mipmaps = tiled, .repeat = tiled};
    Texture& picture = pictures.try_emplace(path, bitmap.width, bitmap.height, options).first->second;
    picture.Upload(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
    return picture;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetState(const Material& material, bool mirrored) {
    // A solid material with a colour alpha below 1 is blended too, yet it still writes depth.
    Switch(GL_BLEND, material.blend != Blend::SOLID || material.color.a < 1);
    Switch(GL_CULL_FACE, !material.twoSided);
    glDepthMask(material.blend == Blend::SOLID);
    // Mirroring reverses the winding of the triangles. Without the switch, culling would remove
    // the outer faces and keep the inner ones.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetView(const Variant& variant, const View& view, std::span<const Mat4> pose) {
    const Mat4 worldToView = view.WorldToView();
    // Three rows are enough, since the fourth row of such a matrix is 0, 0, 0, 1. The pose may
    // hold at most MAX_BONES matrices, and only the rows filled here are uploaded.
    std::array<Vec4, 3 * MAX_BONES> rows;
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const Mat4 matrix = worldToView * pose[bone];
        for (int row = 0; row < 3; ++row) rows[3 * bone + row] = glm::row(matrix, row);
    }
    // The sun is turned to the viewer's heading, and below into view space, where the shader has
    // its normals.
    const Vec3 sun = LookRotation(Flat(view.Forward())) * SUN;
    ShaderProgram::Set(variant.pose, std::span(rows).first(3 * pose.size()));
    ShaderProgram::Set(variant.viewToClip, view.ViewToClip());
    ShaderProgram::Set(variant.light, Normalized(glm::mat3(worldToView) * sun));
    // Wrapped while still a double, because a float grows coarse: after an hour the angle is
    // 25200, where neighbouring floats lie about 0.002 apart. Whole turns do not change the sine.
    ShaderProgram::Set(variant.swing, static_cast<float>(std::fmod(Time::Now() * SWAY_RADIANS_PER_SECOND, 2 * PI)));
}

void SetMaterial(const Variant& variant, const View& view, const Material& material) {
    ShaderProgram::Set(variant.tint, ToVec4(material.color));
    // An alpha of 1 makes the flash replace the colour entirely, which gives the flat silhouette.
    // The tint above still supplies its transparency.
    ShaderProgram::Set(variant.flash,
                       ToVec4(material.shader == Shader::SILHOUETTE ? material.color.WithAlpha(1) : material.flash));
    ShaderProgram::Set(variant.team, Vec3(ToVec4(material.team)));
    ShaderProgram::Set(variant.offset, material.offset);
    // The shader multiplies by the root of the depth, so zoom and distance count alike. Where
    // slope times depth is 4, the line is twice as wide in units and half as wide in the picture
    // as where it is 1.
    ShaderProgram::Set(variant.inkWidth, INK_WIDTH * material.outline * std::sqrt(view.Slope()));
    // With premultiplied alpha, light that covers nothing is simply added.
    ShaderProgram::Set(variant.cover, material.blend == Blend::ADD ? 0.0f : 1.0f);
    // Unit 0 is where GL points a sampler that has not been set, as `picture` is not.
    if (!material.texture.empty()) PictureAt(material.texture, true).Bind(0);
}

void SetOpening(const Variant& variant, const View& view) {
    // In view space, because the shader compares it with the vertex there.
    ShaderProgram::Set(variant.through, Vec3(view.WorldToView() * Vec4(ShaderGlobals::ThroughPos(), 1)));
    ShaderProgram::Set(variant.throughSize, ShaderGlobals::ThroughSize());
    ShaderProgram::Set(variant.throughPicture, 1);
    PictureAt(ShaderGlobals::ThroughTex(), false).Bind(1);
}

}  // namespace

// The pose needs at least one matrix. Its first one decides for the whole mesh whether it is
// mirrored.
void UseWorldShader(const View& view, const Material& material, std::span<const Mat4> pose) {
    const Features features{
        .skinned = pose.size() > 1,
        .lit = material.shader != Shader::UNLIT,
        .textured = !material.texture.empty(),
        .seeThrough = material.shader == Shader::SEE_THROUGH && !ShaderGlobals::ThroughTex().empty()};
    Variant& variant = VariantFor(features);
    variant.program.Use();
    SetState(material, glm::determinant(glm::mat3(pose[0])) < 0);
    SetView(variant, view, pose);
    if (features.seeThrough) SetOpening(variant, view);
    SetMaterial(variant, view, material);
}

}  // namespace brimbo
