/*
 * Photographs the cast in a small studio of its own: each skin from several sides and in both
 * kits, and animations as strips of frames. Each set opens a Sandbox at its own picture size, and
 * Stand empties the world and puts one figure on the floor. For a strip, Begin sets the animator's
 * parameters, SaveStrips steps the game and captures frames at even intervals, and ContactSheet
 * joins them with one move to a row. The skins come from the prefab folder and the celebrations
 * from a data file, so new entries there appear without a change here, as long as a celebration's
 * id falls in a range that is asked for.
 */
#include <fmt/core.h>

#include "base/assets.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "match/cast/portraits.h"
#include "match/cast/team_kit.h"
#include "scenario/frames.h"
#include "scenario/gallery/contact_sheet.h"
#include "scenario/gallery/picture_sets.h"

namespace brimbo {
namespace {

constexpr std::string_view FIGURES = "Prefab/Player/Character";
constexpr int SKINS_ACROSS = 6;
constexpr int FRAMES_ACROSS = 9;
constexpr float JUMP_HEIGHT = 0.6f;
constexpr float THREE_QUARTERS = 22;
constexpr std::string_view STUDIO = R"({
  "children": {
    "Camera": {"position": [0, 4.6, 18], "rotation": [7.8, 180, 0], "Camera": {"fov": 17, "background": "skyLight"}},
    "Floor": {"ModelRenderer": {"model": {"shapes": [{"disc": 2.8, "color": "grass"}]}}, "BlobShadow": {"radius": 1.2}}}})";

// One row of a sheet: who moves, what the animator is told, and how long to watch.
struct Move {
    std::string_view skin;
    /// Animator parameters: "Hit Power", "Speed=144".
    std::string parameters;
    // Game time that the whole row covers, not the time between two frames.
    float seconds = 0;
    // Degrees about the vertical axis.
    float yaw = -65;
};

// Takes over the gallery's options apart from the picture size. The caller must keep the result
// for as long as it takes pictures, since the world runs inside it.
Sandbox OpenStudio(const Gallery& gallery, int width, int height) {
    SandboxOptions options = gallery.sandbox;
    options.width = width;
    options.height = height;
    return Sandbox(options);
}

std::vector<std::string> SkinIDs() {
    std::vector<std::string> ids;
    // Cuts off the folder and the slash after it, so "Prefab/Player/Character/maid" becomes
    // "maid".
    for (const std::string& path : Assets::List(FIGURES, ".json")) ids.push_back(path.substr(FIGURES.size() + 1));
    return ids;
}

/// Alone on the studio's floor.
SceneObject& Stand(std::string_view skinID, float yaw) {
    // Defined on the first call only; later calls put the same template into the freshly cleared
    // world.
    static const Template& studio = Template::Define("Studio", STUDIO);
    World::Clear();
    studio.Instantiate();
    SceneObject& figure = Template::Get(fmt::format("{}/{}", FIGURES, skinID)).Instantiate();
    figure.Rotation(Euler(0, yaw, 0));
    return figure;
}

void SetParameters(Animator& animator, std::string_view parameters) {
    for (const std::string& parameter : Text::Split(parameters, ' ')) {
        const std::vector<std::string> halves = Text::Split(parameter, '=');
        // A parameter without "=" splits into one piece, which is then both front and back.
        // "Speed=144" sets Speed to 144, while "Hit" does not parse as a number and so sets Hit to
        // 1, which is how flags are switched on.
        animator.SetFloat(AnimatorId(halves.front()), Text::Parse<float>(halves.back()).value_or(1));
    }
}

void Begin(const Move& move) {
    SceneObject& figure = Stand(move.skin, move.yaw);
    Animator& animator = *figure.Get<Animator>();
    SetParameters(animator, move.parameters);
    // Looks at the start of the text, so "JumpKick Power" and "JumpShoot" lift the figure too. A
    // move that names a jump later in its list would stay on the floor.
    if (move.parameters.starts_with("Jump")) figure.Position(Axis::UP * JUMP_HEIGHT);
    // Reads back what SetParameters has just set, so the parameters have to be applied before
    // this.
    if (animator.GetBool("Weapon"))
        Template::Get("Prefab/Model/Weapon/bat").Instantiate(figure.Find("Bip001 R Finger0"));
    // This part has an animator of its own, which does not get the figure's parameters and must be
    // told of the kick separately. Figures without the part skip this.
    if (SceneObject* ring = figure.Find("gentleman_tube"))
        ring->Get<Animator>()->SetBool("Skill", animator.GetBool("JumpKick"));
}

void SaveStrips(const std::filesystem::path& file, const std::vector<Move>& moves) {
    std::vector<Bitmap> frames;
    for (const Move& move : moves) {
        Begin(move);
        const double start = Time::Now();
        for (int frame = 1; frame <= FRAMES_ACROSS; ++frame) {
            // Every target is measured from the start of the move, so the overshoot of one fixed
            // step does not add up along the row. With 0.9 seconds the nine frames fall due at
            // 0.1, 0.2 and so on to 0.9, each taken at the first step that reaches its time.
            while (Time::Now() - start < move.seconds * static_cast<float>(frame) / FRAMES_ACROSS) {
                RunFrames(1);
                Animator::PoseAll();
            }
            frames.push_back(Renderer::Capture());
        }
    }
    // The column count equals the frames captured per move, which is what keeps every move on a
    // row of its own.
    ContactSheet(frames, FRAMES_ACROSS).SavePng(file);
}

std::vector<DataNode::Member> CelebrationMoments() {
    return Assets::Data("Animation/Cast/celebration_pictures").Members();
}

// Both ends of the range are included, and the rows follow the order of the data, not of the ids.
// At least one id must match, because ContactSheet needs a first picture.
std::vector<Move> Celebrations(int first, int last) {
    std::vector<Move> moves;
    for (const auto& [name, moment] : CelebrationMoments()) {
        const int id = moment["id"].As<int>();
        if (id < first || id > last) continue;
        moves.push_back({moment["skin"].Text(), fmt::format("Celebration CelebrationID={}", id), 2.1f, THREE_QUARTERS});
    }
    return moves;
}

}  // namespace

void TakeSkins(const Gallery& gallery) {
    const Sandbox sandbox = OpenStudio(gallery, 320, 400);
    std::vector<Bitmap> own, sides, portraits;
    for (const std::string& id : SkinIDs()) {
        portraits.push_back(SkinPortrait(id));
        SceneObject& figure = Stand(id, THREE_QUARTERS);
        // The first view is taken before any call to Wear, so it shows the figure as its prefab
        // dresses it.
        std::vector<Bitmap> views{Renderer::Capture()};
        own.push_back(views.front());
        // Adds two views per kit: the home kit at 90 and 160 degrees, then the away kit at -22 and
        // 200. Together with the first view that makes five, in this order.
        for (const bool away : {false, true}) {
            figure.Get<TeamKit>()->Wear(away);
            for (const float yaw : {away ? -THREE_QUARTERS : 90, away ? 200.0f : 160.0f}) {
                figure.Rotation(Euler(0, yaw, 0));
                views.push_back(Renderer::Capture());
            }
        }
        // Index 3 is the first view in the away kit, at -22 degrees. Adding or reordering views
        // above moves it.
        sides.push_back(views[3]);
        ContactSheet(views, static_cast<int>(views.size())).SavePng(gallery.PathFor("skin_" + id));
    }
    for (const auto& [name, moment] : CelebrationMoments()) {
        portraits.push_back(CelebrationPicture(name));
    }
    ContactSheet(own, SKINS_ACROSS).SavePng(gallery.PathFor("skins"));
    ContactSheet(sides, SKINS_ACROSS).SavePng(gallery.PathFor("skins_away"));
    // Skin portraits and celebration pictures share this sheet, so they must be of one size; the
    // cells are measured by the first picture.
    ContactSheet(portraits, SKINS_ACROSS + 1).SavePng(gallery.PathFor("portraits"));
}

// At 390 by 360 a frame, nine frames make a row 3510 wide, and the five moves of the first sheet
// make it 1800 high.
void TakeMoves(const Gallery& gallery) {
    const Sandbox sandbox = OpenStudio(gallery, 390, 360);
    SaveStrips(gallery.PathFor("moves_running"), {
                                                     {"shootdoll", "Speed=144 Weapon", 0.42f},
                                                     {"sonic", "Speed=144", 0.42f},
                                                     {"maid", "Speed=120 Dribble", 0.38f},
                                                     {"vasimo", "Speed=600", 0.28f},
                                                     {"tamsk", "Jump", 0.8f},
                                                 });
    SaveStrips(gallery.PathFor("moves_attacks"), {
                                                     {"shootdoll", "Shoot", 0.38f},
                                                     {"osvar", "Attack", 0.34f},
                                                     {"brownie", "Attack Weapon", 0.34f},
                                                     {"vq", "Attack Weapon Throw", 0.34f},
                                                     {"father", "Tackle", 0.4f},
                                                     {"maid", "Jump JumpKick", 0.48f},
                                                 });
    SaveStrips(gallery.PathFor("moves_hits"), {
                                                  {"gorvina", "Hit", 0.44f},
                                                  {"gentleman", "Hit Power", 0.98f},
                                                  {"brownie", "Sliding", 0.8f},
                                                  {"ironarmor", "Sliding Sliding_Pos=1", 0.8f},
                                                  {"osvar", "Sliding Sliding_Pos=2", 0.8f, THREE_QUARTERS},
                                                  {"sonic", "Sliding Sliding_Pos=4", 0.8f},
                                              });
    // All but StepOver begin with a jump of some kind, so Begin lifts those figures off the floor.
    SaveStrips(gallery.PathFor("moves_skills"), {
                                                    {"malek", "JumpKick Power", 0.36f},
                                                    {"ironarmor", "JumpKick Power Skill_Type=1", 0.4f},
                                                    {"gentleman", "JumpKick Power Skill_Type=2", 0.7f},
                                                    {"sonic", "JumpKick Power Skill_Type=3", 0.3f},
                                                    {"tamsk", "Jump Double_Jump", 0.42f},
                                                    {"vq", "Jump Speed=900", 0.3f},
                                                    {"unknown", "JumpShoot", 0.44f},
                                                    {"osvar", "StepOver", 0.5f, THREE_QUARTERS},
                                                });
    // Apart from Dodge, these parameters also appear in the sheets above on other skins, so the
    // two can be compared.
    SaveStrips(gallery.PathFor("moves_signatures"), {
                                                        {"father", "Shoot", 0.38f},
                                                        {"vasimo", "Dodge", 0.6f},
                                                        {"terminator", "Hit", 0.44f},
                                                        {"dwerl", "Attack", 0.34f},
                                                        {"gorvina", "Attack Weapon", 0.34f},
                                                        {"maid", "Speed=600", 0.36f},
                                                        {"nova", "Attack Weapon Throw", 0.34f},
                                                        {"trudo", "Jump JumpKick", 0.48f},
                                                    });
    // The two ranges meet without overlap; a celebration with an id above 10 would need a further
    // sheet.
    SaveStrips(gallery.PathFor("moves_celebrations_1"), Celebrations(1, 5));
    SaveStrips(gallery.PathFor("moves_celebrations_2"), Celebrations(6, 10));
    SaveStrips(gallery.PathFor("moves_stage"), {
                                                   {"malek", "Card", 0.9f, THREE_QUARTERS},
                                                   {"maid", "Kiss", 1.8f, THREE_QUARTERS},
                                                   {"sonic", "Upgrade", 1.9f, THREE_QUARTERS},
                                                   {"nova", "Mood=1", 1, THREE_QUARTERS},
                                                   {"vq", "Mood=2", 1.6f, THREE_QUARTERS},
                                                   {"father", "Mood=3", 2.6f, THREE_QUARTERS},
                                               });
}

}  // namespace brimbo
