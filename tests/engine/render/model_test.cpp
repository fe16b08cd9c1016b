/*
 * Builds small models from inline JSON and checks the resulting meshes and errors. Build parses
 * the text under a made-up file name and returns the mesh, along with the bone names if asked.
 * BuildShape wraps a single shape for it. Volume, sheet distance, bone indices, vertex paint and
 * error messages are then compared with values worked out by hand.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/model/model_builder.h"

namespace brimbo {
namespace {

using testing::HasSubstr;

Mesh Build(const std::string& json, std::vector<std::string>* bones = nullptr) {
    const auto file = DataFile::Parse("Model/test.json", json);
    BuiltModel built = BuildModel({file->Root(), file->Root()["shapes"]}, 0.0005f);
    if (bones) *bones = built.bones;
    return built.mesh;
}

Mesh BuildShape(std::string_view shape) {
    // The doubled braces are literal braces to fmt; the lone pair takes the shape's fields.
    return Build(fmt::format(R"({{"shapes": [{{"outline": 0, {}}}]}})", shape));
}

// Right only when the surface is closed and every triangle faces out.
float Volume(const Mesh& mesh) {
    // The reference point cancels out only for a closed surface. It is kept off the origin because
    // a hole in a plane through the point would add nothing and go unnoticed.
    const Vec3 anywhere{0.3f, -0.7f, 0.2f};
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - anywhere; };
        // Signed volume of the tetrahedron between the triangle and the reference point. A
        // triangle that faces inward counts with the wrong sign.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutward) {
    const float ball = 4 * PI / 3;
    // The expected volumes are exact. A box of 2 with rounding 0.5 is a core of 1, six slabs
    // making 3, twelve quarter cylinders making 3 * PI / 4, and eight corners making one ball of
    // radius 0.5. Scaling by -1 turns the winding round, so that case also proves it is turned
    // back. Paint may split triangles but must not change the volume.
    const std::pair<std::string_view, float> cases[] = {
        {R"("ball": [1, 2, 0.5])", ball},
        {R"("ball": 1, "slice": [0, 1])", ball / 2},
        {R"("box": [1, 2, 3], "round": 0)", 6},
        {R"("box": 2, "round": 0.5)", 1 + 3 + 3 * PI / 4 + ball / 8},
        {R"("capsule": 1, "from": [1, 0, 0], "to": [1, 0, 2])", ball + 2 * PI},
        {R"("cone": [1, 0, 3], "round": 0)", PI},
        {R"("torus": [2, 0.5])", PI * PI},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "round": 0)", 6},
        {R"("ball": 1, "scale": [-1, 1, 1], "mirror": "y", "ring": 3)", 6 * ball},
        {R"("ball": 1, "paint": [{"y": [-1, -0.8], "every": 0.4, "color": "go"}, {"x": [0, 1], "z": [0, 1], "color": "ink"}])",
         ball},
    };
    // The 2% allows for flat triangles standing in for curved surfaces.
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(Volume(BuildShape(shape)), volume, volume * 0.02f) << shape;
}

TEST(Model, AWrappedSheetFollowsTheSurfaceBetweenItsCorners) {
    const Mesh mesh = BuildShape(R"("wrap": 1, "shapes": [{"star": [4, 0.6, 0.4], "at": [0, 0, 0.02]}])");
    ASSERT_FALSE(mesh.indices.empty());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 centre;
        for (size_t n = 0; n < 3; ++n) centre += mesh.vertices[mesh.indices[i + n]].position / 3.0f;
        // Triangle centres are tested, not corners: a large triangle can have its corners on the
        // sphere and still cut beneath it. The radius is 1 plus the lift of 0.02.
        ASSERT_NEAR(Length(centre), 1.02f, 0.005f);
    }
}

TEST(Model, AMirrorImageGoesOnTheTwinBone) {
    std::vector<std::string> bones;
    const Mesh mesh = Build(R"({"shapes": [{"bone": "Leg.L", "ball": 0.1, "at": [-1, 0, 0], "mirror": true},
                                           {"bone": "Lid", "ball": 0.1, "at": [0, 5, 0], "mirror": true}]})",
                            &bones);
    // Index 0 is the unnamed root. Leg.L gains a twin, while Lid has no side in its name, so both
    // of its copies stay on one bone.
    EXPECT_THAT(bones, testing::ElementsAre("", "Leg.L", "Leg.R", "Lid"));
    for (const Vertex& vertex : mesh.vertices) {
        ASSERT_EQ(vertex.bone, vertex.position.y > 1 ? 3 : vertex.position.x < 0 ? 1 : 2);
    }
}

TEST(Model, TheUserOfAPartChoosesItsColours) {
    const Mesh mesh = Build(R"({"colors": {"coat": "black"}, "parts": {"tile": [{"quad": 1, "color": "coat@0.5"}]},
                                "shapes": [{"use": "#tile"}, {"use": "#tile", "colors": {"coat": "team+0.25"}}]})");
    // The part's own opacity of 0.5 survives whichever colour its user picks. With team+0.25 the
    // colour channels hold 0.25 and the team share is 0.75.
    EXPECT_EQ(mesh.vertices.front().paint.color, Vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.vertices.back().paint.color, Vec4(0.25f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(mesh.vertices.back().paint.team, 0.75f);
}

TEST(Model, AMistakeNamesItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shapes": [{"ball": 1, "colour": "go"}]})", "colour"},
        {R"({"shapes": [{"ball": 1, "color": "mauve"}]})", "0/color"},
        {R"({"shapes": [{"ball": 0}]})", "0/ball"},
        {R"({"shapes": [{"tube": [[0, 0, 0]]}]})", "0/tube"},
        {R"({"shapes": [{"at": [0, 1, 0]}]})", "expected a primitive"},
        {R"({"shapes": [{"use": "Model/nothing"}]})", "0/use"},
        {R"({"shapes": [{"ball": 1, "paint": [{"y": [0, 1], "every": 0, "color": "go"}]}]})", "every"},
        {R"({"colors": {"a": "a*0.5"}, "shapes": [{"ball": 1, "color": "a"}]})", "colors/a"},
        {R"({"parts": {"a": [{"use": "#a"}]}, "shapes": [{"use": "#a"}]})", "parts/a"},
    };
    // The last two cases refer to themselves and must end in an error rather than in endless
    // recursion.
    for (const auto& [json, field] : cases) {
        EXPECT_THAT([&json = json] { Build(json); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Model/test.json"), HasSubstr(field))))
            << json;
    }
}

}  // namespace
}  // namespace brimbo
