#pragma once

#include <string>

#include "base/color.h"
#include "base/data_node.h"

namespace brimbo {

enum class Shader {
    TOON,         // a lit and a shaded tone
    UNLIT,        // the colours as they are
    SILHOUETTE,   // everything in the material's colour
    SEE_THROUGH,  // toon, but faded where it hides ShaderGlobals::ThroughPos
};

enum class Blend { SOLID, ALPHA, ADD };

/// How a model's own colours reach the screen. A plain value: each renderer has its own.
struct Material {
    /// Reads the JSON file at that resource path. Throws DataError when it is missing or wrong.
    static Material Load(std::string_view path);

    Shader shader = Shader::TOON;
    /// A SOLID material blends too while its colour's alpha is below 1.
    Blend blend = Blend::SOLID;
    /// Multiplies the model's colours.
    Color color;
    /// What the model's colour "team" stands for.
    Color team = Color::FromBytes(0x2F, 0x80, 0xED);
    /// Covers the model's colours as far as its alpha says.
    Color flash = Color{}.WithAlpha(0);
    /// The resource path of a repeating SVG picture, or empty.
    std::string texture;
    /// Slides the texture.
    Vec2 offset;
    /// A factor on the width of the ink line.
    float outline = 1;
    /// For sheets. An outlined model would be hidden by its own outline.
    bool twoSided = false;
};

/// An object of the fields above, or the path of a file that holds one.
void Read(DataNode node, Material& material);
void Read(DataNode node, Blend& blend);

/// Values that every SEE_THROUGH material shares.
class ShaderGlobals {
public:
    /// The point to keep in sight.
    static Vec3 ThroughPos() { return _throughPos; }
    static void ThroughPos(Vec3 position) { _throughPos = position; }
    /// The width of the opening in units, measured at that point.
    static float ThroughSize() { return _throughSize; }
    static void ThroughSize(float size) { _throughSize = size; }
    /// The resource path of the opening's picture, whose alpha says how much stays.
    static const std::string& ThroughTex() { return _throughTex; }
    static void ThroughTex(std::string path) { _throughTex = std::move(path); }

private:
    static inline Vec3 _throughPos;
    static inline float _throughSize = 1;
    static inline std::string _throughTex;
};

}  // namespace brimbo
