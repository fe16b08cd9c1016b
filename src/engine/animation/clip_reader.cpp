/*
 * Reads named poses and clips into sketches, and turns these into clips once nothing more can add
 * a bone. One ClipReader takes the included files in order and the controller's own description
 * last, so a clip can build on those of earlier files, and a name can be used only once among them
 * all. Finish must come last, because it sizes each pose by the full list of bones.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>

#include "base/assets.h"
#include "engine/animation/notation.h"
#include "engine/animation/pose_reader.h"

namespace brimbo {
namespace {

struct KeySketch {
    float time = 0;
    PoseSketch pose;
    Ease ease = Ease::SMOOTH;
};

/// A clip whose poses cannot be finished until every bone is known.
struct ClipSketch {
    float length = 0;
    bool loops = false;
    std::vector<KeySketch> keys;
    std::vector<Clip::Event> events;
};

class ClipReader {
public:
    explicit ClipReader(AnimatorController& controller) : _controller(controller), _poses(controller.bones) {}

    void ReadFile(DataNode file) {
        if (file.Has("poses")) _poses.Define(file["poses"]);
        if (!file.Has("clips")) return;
        for (const auto& [name, clip] : file["clips"].Members()) {
            // The clip is read before its name is entered, so it cannot be "like" itself.
            if (!_clips.emplace(name, ReadClip(clip)).second) clip.Fail("there is already a clip of this name");
        }
    }

    void Finish() {
        for (const auto& [name, sketch] : _clips) _controller.clips.emplace(name, Finished(sketch));
    }

private:
    ClipSketch ReadClip(DataNode node) {
        node.AllowOnly({"like", "is", "keys", "length", "loop", "alternate", "ease", "events"});
        ClipSketch clip = node.Has("like") ? ReadLikeness(node) : ReadTimeLine(node);
        // Events given here replace those of a model. Their times count at the new pace and are
        // not stretched.
        if (node.Has("events")) clip.events = ReadEvents(node["events"], clip.length);
        return clip;
    }

    /// Another clip, mirrored or played at another pace, with `is` laid over each of its keys.
    ClipSketch ReadLikeness(DataNode node) {
        const std::string_view name = node["like"].Text();
        const bool mirrored = name.starts_with(AnimationNotation::MIRROR);
        const auto model = _clips.find(name.substr(mirrored ? 1 : 0));
        if (model == _clips.end()) node["like"].Fail("no such clip above this one");
        ClipSketch clip = model->second;
        clip.length = ReadLength(node, clip.length);
        // A model of 0.8 seconds played in 0.4 gives 0.5, so its key at 0.6 moves to 0.3. The
        // model's length has passed ReadLength, so it is never 0.
        const float stretch = clip.length / model->second.length;
        for (KeySketch& key : clip.keys) {
            key.time *= stretch;
            if (mirrored) key.pose = _poses.Mirrored(key.pose);
            if (node.Has("is")) key.pose.Append(_poses.Read(node["is"]));
        }
        // Rounding could carry an event at the very end past the length, hence the cap.
        for (Clip::Event& event : clip.events) event.time = std::min(event.time * stretch, clip.length);
        return clip;
    }

    ClipSketch ReadTimeLine(DataNode node) {
        const bool alternates = node.Get("alternate", false);
        ClipSketch clip;
        clip.loops = node.Get("loop", alternates);
        clip.keys = ReadKeys(node);
        // An alternating clip cannot do without "length": keys at 0 and 0.5 would make it 0.5, put
        // their mirror images at 0.25 and 0.75, and fail the order check below.
        clip.length = ReadLength(node, clip.keys.back().time);
        if (alternates) AppendMirrorImage(clip);
        // Checked after the mirroring, to catch a first half that runs into the second. Equal
        // times are refused too, since the slope between two keys is divided by the time between
        // them.
        const auto outOfOrder = [](const KeySketch& a, const KeySketch& b) { return a.time >= b.time; };
        if (std::ranges::adjacent_find(clip.keys, outOfOrder) != clip.keys.end() ||
            clip.keys.back().time > clip.length) {
            node["keys"].Fail("the times must rise, and stay within the length (its first half when alternating)");
        }
        if (clip.loops) CloseLoop(clip, node);
        return clip;
    }

    static float ReadLength(DataNode clip, float fallback) {
        const float length = clip.Get("length", fallback);
        if (length <= 0) clip.Fail("needs a length above 0");
        return length;
    }

    std::vector<KeySketch> ReadKeys(DataNode clip) {
        // What each key starts from, before its own poses are added. A clip without keys consists
        // of this one at time 0, and so needs a "length".
        const KeySketch blank{0, clip.Has("is") ? _poses.Read(clip["is"]) : PoseSketch(),
                              clip.Get("ease", Ease::SMOOTH)};
        std::vector<KeySketch> keys;
        if (const auto list = clip.Find("keys")) {
            for (const DataNode key : list->Items()) keys.push_back(ReadKey(key, blank));
        }
        if (keys.empty()) keys.push_back(blank);
        return keys;
    }

    /// [time, pose, pose, ...]
    KeySketch ReadKey(DataNode node, KeySketch key) {
        const std::vector<DataNode> items = node.Items();
        if (items.empty()) node.Fail("expected a time and poses");
        key.time = items.front().As<float>();
        for (const DataNode pose : std::span(items).subspan(1)) {
            key.pose.Append(_poses.Read(pose));
            if (pose.IsObject()) pose.Optional("ease", key.ease);
        }
        return key;
    }

    void AppendMirrorImage(ClipSketch& clip) {
        // Goes over a copy, since adding to a vector while walking it would invalidate the
        // iteration.
        for (const KeySketch& key : std::vector(clip.keys)) {
            clip.keys.push_back({key.time + clip.length / 2, _poses.Mirrored(key.pose), key.ease});
        }
    }

    // Repeats the opening pose at the end; otherwise the loop would hold its last key and then
    // jump. The copy brings along the first key's ease, which thus shapes this closing stretch.
    // Keys at 0 and 0.6 in a clip of length 1 gain one at 1, while a last key already at the end
    // stays as written.
    static void CloseLoop(ClipSketch& clip, DataNode node) {
        KeySketch first = clip.keys.front();
        if (first.time != 0) node["keys"].Fail("a loop's first key must be at 0");
        first.time = clip.length;
        if (clip.keys.back().time < clip.length) clip.keys.push_back(std::move(first));
    }

    static std::vector<Clip::Event> ReadEvents(DataNode node, float length) {
        std::vector<Clip::Event> events;
        for (const auto& [call, when] : node.Members()) {
            for (const float time : when.IsList() ? when.As<std::vector<float>>() : std::vector{when.As<float>()}) {
                if (time < 0 || time > length) when.Fail("lies outside the clip");
                events.push_back({time, ActionCall::Parse(call)});
            }
        }
        // Stable, so events that share a time keep the order in which they were listed.
        std::ranges::stable_sort(events, {}, &Clip::Event::time);
        return events;
    }

    Clip Finished(const ClipSketch& sketch) const {
        Clip clip{sketch.length, sketch.loops, {}, sketch.events};
        for (const KeySketch& key : sketch.keys) {
            clip.keys.push_back({key.time, key.pose.Finish(_controller.bones.size()), key.ease});
        }
        return clip;
    }

    AnimatorController& _controller;
    PoseReader _poses;
    std::map<std::string, ClipSketch, std::less<>> _clips;
};

}  // namespace

void ReadClips(DataNode description, AnimatorController& controller) {
    ClipReader reader(controller);
    for (const std::string& path : description.Get("include", std::vector<std::string>())) {
        const std::optional<DataNode> file = Assets::FindData(path);
        if (!file) description["include"].Fail("no such file: " + path);
        file->AllowOnly({"poses", "clips"});
        reader.ReadFile(*file);
    }
    reader.ReadFile(description);
    reader.Finish();
}

}  // namespace brimbo
