/*
 * Turns pose text into sparse lists of settings that refer to bones by index. Define stores named
 * sketches, and Read builds on those names or takes an object bone by bone. Each new setting goes
 * through Set, which grows the controller's bone list as new paths turn up. Finish makes a full
 * pose, so its bone count must cover the indices in the sketch.
 */
#include "engine/animation/pose_reader.h"

#include <algorithm>

#include "engine/animation/notation.h"
#include "engine/scene/bone_names.h"

namespace brimbo {
namespace {

using namespace AnimationNotation;

/// A bone path that ends so stands for the right bone as written and the left one mirrored.
constexpr std::string_view BOTH_SIDES = ".*";

// Mirroring swaps the two sides along X, so the X move, yaw and roll change sign, while pitch,
// scale and the remaining channels stay.
bool FlipsInMirror(int channel) {
    return channel == BoneChannel::MOVE || channel == BoneChannel::TURN + 1 || channel == BoneChannel::TURN + 2;
}

/// One instruction of a bone's text: the values for the channels from `first` on.
struct Instruction {
    int first = 0;
    std::vector<float> values;
};

Instruction Interpret(std::string_view verb, std::vector<float> numbers, DataNode text) {
    const size_t count = numbers.size();
    if (verb == "p" && count == 3) return {BoneChannel::MOVE, numbers};
    if (verb == "r" && count == 3) return {BoneChannel::TURN, numbers};
    if (verb == "s" && count == 3) return {BoneChannel::SCALE, numbers};
    if (verb == "s" && count == 1) return {BoneChannel::SCALE, {numbers[0], numbers[0], numbers[0]}};
    if (verb == "v" && count == 1) return {BoneChannel::VALUE, numbers};
    if (verb == "show" && count == 0) return {BoneChannel::SHOWN, {1}};
    if (verb == "hide" && count == 0) return {BoneChannel::SHOWN, {-1}};
    text.Fail("at \"" + std::string(verb) + "\": expected p X Y Z, r PITCH YAW ROLL, s N, s X Y Z, v N, show or hide");
}

std::vector<Instruction> InstructionsOf(DataNode text) {
    std::vector<Instruction> instructions;
    const std::vector<std::string> words = Words(text.Text());
    for (auto word = words.begin(); word != words.end();) {
        const std::string_view verb = *word++;
        // A word that does not parse as a number ends the list and becomes the next verb: "p 0 1 0
        // hide" gives two instructions.
        std::vector<float> numbers;
        while (word != words.end() && Text::Parse<float>(*word)) numbers.push_back(*Text::Parse<float>(*word++));
        instructions.push_back(Interpret(verb, std::move(numbers), text));
    }
    return instructions;
}

}  // namespace

Pose PoseSketch::Finish(size_t boneCount) const {
    // Channels without a setting keep the neutral defaults of BonePose.
    Pose pose(boneCount);
    for (const Setting& setting : settings) pose[setting.bone].channels[setting.channel] = setting.value;
    return pose;
}

void PoseReader::Define(DataNode poses) {
    for (const auto& [name, pose] : poses.Members()) {
        // The pose is read before its name is stored, so it cannot build on itself.
        if (!_named.emplace(name, Read(pose)).second) pose.Fail("there is already a pose of this name");
    }
}

PoseSketch PoseReader::Read(DataNode node) {
    if (node.IsText()) return ReadNames(node);
    // The base poses go in first, wherever "is" stands in the object, so the bones written here
    // override them.
    PoseSketch sketch = node.Has("is") ? ReadNames(node["is"]) : PoseSketch();
    for (const auto& [path, text] : node.Members()) {
        if (path != "is" && path != "ease") sketch.Append(ReadBone(path, text));
    }
    return sketch;
}

PoseSketch PoseReader::Mirrored(const PoseSketch& sketch) {
    PoseSketch mirrored;
    for (const auto& [bone, channel, value] : sketch.settings) {
        mirrored.settings.push_back(Set(TwinOf(_bones[bone].path), channel, FlipsInMirror(channel) ? -value : value));
    }
    return mirrored;
}

PoseSketch PoseReader::ReadNames(DataNode names) {
    PoseSketch sketch;
    for (const std::string_view word : Words(names.Text())) {
        const bool mirrored = word.starts_with(MIRROR);
        const auto pose = _named.find(word.substr(mirrored ? 1 : 0));
        if (pose == _named.end()) names.Fail("no such pose: " + std::string(word));
        sketch.Append(mirrored ? Mirrored(pose->second) : pose->second);
    }
    return sketch;
}

PoseSketch PoseReader::ReadBone(std::string_view path, DataNode text) {
    if (path.ends_with(BOTH_SIDES)) {
        // For "arm.*" the star gives way to R, and the mirrored half lands on the twin path.
        PoseSketch pair = ReadBone(std::string(path.substr(0, path.size() - 1)) + 'R', text);
        pair.Append(Mirrored(pair));
        return pair;
    }
    PoseSketch sketch;
    for (const Instruction& instruction : InstructionsOf(text)) {
        int channel = instruction.first;
        for (const float value : instruction.values) sketch.settings.push_back(Set(path, channel++, value));
    }
    return sketch;
}

PoseSketch::Setting PoseReader::Set(std::string_view path, int channel, float value) {
    auto bone = std::ranges::find(_bones, path, &AnimatorController::Bone::path);
    // New bones go only at the end, so the indices held by earlier sketches stay right.
    if (bone == _bones.end()) bone = _bones.insert(bone, {std::string(path), {}});
    // The mark says that some pose sets this channel, even if to its neutral value; Poser leaves
    // the unmarked channels of a bone alone.
    bone->animated.set(channel);
    return {static_cast<size_t>(bone - _bones.begin()), channel, value};
}

}  // namespace brimbo
