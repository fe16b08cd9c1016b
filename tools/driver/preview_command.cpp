#include <fmt/core.h>

#include "commands.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/palette.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"
#include "scenario/gallery/contact_sheet.h"
#include "scenario/measuring.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

constexpr std::pair<int, int> ONE_PICTURE{1280, 720};
constexpr std::pair<int, int> ONE_OF_MANY{320, 360};
constexpr int USUAL_COLUMNS = 6;
constexpr size_t MEASURED_FRAMES = 61;
constexpr float MARGIN = 1.3f;
// What is framed when the subject has no model: an effect round a figure.
const Bounds FIGURE_SPACE{{-3, -0.5f, -3}, {3, 5, 3}};

SceneObject& Show(const std::string& path, const std::string& extra) {
    const std::string subject = path.starts_with("Model/") ? fmt::format(R"("ModelRenderer": {{"model": "{}"}})", path)
                                                           : fmt::format(R"("extends": "{}")", path);
    return Template::Define("Preview/" + path, fmt::format("{{{}{}{}}}", subject, extra.empty() ? "" : ",", extra))
        .Instantiate();
}

Bounds Extent(const SceneObject& subject) {
    std::optional<Bounds> whole;
    for (ModelRenderer* renderer : subject.GetAllInChildren<ModelRenderer>()) {
        if (const auto bounds = renderer->WorldBounds()) whole = whole ? whole->Joined(*bounds) : bounds;
    }
    return whole.value_or(FIGURE_SPACE);
}

void Aim(Camera& camera, const PreviewCommand& options, const Bounds& extent, float yaw) {
    const Vec3 size = extent.Size();
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float width = std::max(size.x, size.z);
    const float fitting =
        MARGIN * std::max(size.y, width / aspect) / 2 / std::tan(options.fov * DEG_TO_RAD / 2) + width / 4;
    const Vec3 target =
        options.target.empty() ? extent.Centre() : Vec3(options.target[0], options.target[1], options.target[2]);
    camera.Fov(options.fov);
    camera.Background(Palette::Get(options.background));
    camera.Object().Rotation(Euler(options.pitch, 180 + yaw, 0));
    camera.Object().Position(target - camera.Object().Forward() * options.distance.value_or(fitting) / options.zoom);
}

double MedianFrameMilliseconds(bool smooth) {
    Renderer::Smoothing(smooth);
    std::vector<double> times;
    while (times.size() < MEASURED_FRAMES) {
        const Stopwatch frame;
        Renderer::DrawFrame();
        Renderer::Finish();
        times.push_back(frame.Milliseconds());
    }
    return Percentile(times, 50);
}

// A subject that brings its own camera is seen through that.
void Photograph(const std::string& path, const PreviewCommand& options, std::vector<Bitmap>& pictures) {
    SceneObject& subject = Show(path, options.extra);
    Camera* camera = Camera::Main() ? nullptr : &SceneObject::Create("Camera").Add<Camera>();
    const double start = Time::Now();
    Renderer::BeforeDraw().Raise();
    const Bounds extent = Extent(subject);
    for (const float time : options.times) {
        RunUntil([&] { return Time::Now() - start >= time; }, time + 1);
        for (const float yaw : options.yaws) {
            if (camera) Aim(*camera, options, extent, yaw);
            pictures.push_back(Renderer::Capture());
        }
    }
    fmt::print("{}: {} draw calls, {} triangles\n", path, Renderer::Stats().drawCalls, Renderer::Stats().triangles);
    if (options.measure) {
        fmt::print("  {:.1f} ms a frame, {:.1f} ms smooth\n", MedianFrameMilliseconds(false),
                   MedianFrameMilliseconds(true));
    }
    subject.Destroy();
    if (camera) camera->Object().Destroy();
    RunFrames(1);
}

}  // namespace

int PreviewCommand::Run() const {
    const std::span subjects(paths.begin(), paths.end() - 1);
    const bool single = subjects.size() * times.size() * yaws.size() == 1;
    const auto [width, height] = size.first > 0 ? size : single ? ONE_PICTURE : ONE_OF_MANY;
    const StartedSandbox sandbox({.display = Display::OFFSCREEN, .width = width, .height = height});
    for (const std::string& path : scenery) Template::Get(path).Instantiate();
    std::vector<Bitmap> pictures;
    for (const std::string& path : subjects) Photograph(path, *this, pictures);
    ContactSheet(pictures, columns > 0 ? columns : USUAL_COLUMNS).SavePng(paths.back());
    return EXIT_SUCCESS;
}

}  // namespace brimbo
