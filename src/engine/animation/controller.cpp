/*
 * Builds the controller that a description stands for, and keeps it for whoever asks again. Load
 * hands a full description to ControllerReader, and one that borrows from another controller to
 * ReadVariant. A full one is read in a fixed order: parameters first, because conditions refer to
 * them by index, then clips, then the states and overlays that point at those clips.
 */
#include "engine/animation/controller.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/assets.h"
#include "engine/animation/clip_reader.h"
#include "engine/animation/notation.h"

namespace brimbo {
namespace {

using namespace AnimationNotation;

// The open side of a range. Every finite value lies strictly below it and above its negative, so a
// condition needs no special case.
constexpr float ENDLESS = std::numeric_limits<float>::infinity();
/// Bools are kept as 0 and 1, and floats often stand for whole numbers: this much is "as good as equal".
constexpr float HALF = 0.5f;

// The pointer lasts as long as the controller's entry, since a map does not move its elements. A
// failure is reported at `place`, where the data names the clip.
const Clip* FindClip(const AnimatorController& controller, std::string_view name, DataNode place) {
    const auto clip = controller.clips.find(name);
    if (clip == controller.clips.end()) place.Fail("no such clip: " + std::string(name));
    return &clip->second;
}

class ControllerReader {
public:
    ControllerReader(DataNode description, AnimatorController& controller)
        : _root(description), _controller(controller) {}

    void Read() {
        _root.AllowOnly(
            {"include", "bools", "floats", "triggers", "poses", "clips", "states", "default", "fade", "overlays"});
        // The order of these calls sets the indices: one bool, two floats and one trigger get 0,
        // then 1 and 2, then 3.
        ReadParameters("bools", AnimatorParameter::Type::BOOL);
        ReadParameters("floats", AnimatorParameter::Type::FLOAT);
        ReadParameters("triggers", AnimatorParameter::Type::TRIGGER);
        ReadClips(_root, _controller);
        ReadStates();
        if (_root.Has("overlays")) ReadOverlays(_root["overlays"]);
    }

private:
    void ReadParameters(std::string_view key, AnimatorParameter::Type type) {
        for (const std::string& name : _root.Get(key, std::vector<std::string>())) {
            _controller.parameters.push_back({name, AnimatorId(name), type});
        }
    }

    /// Without "states", each clip is one.
    void ReadStates() {
        const bool described = _root.Has("states");
        // Taken whole before any state is read, so that "from" and "then" can name a state further
        // down. The loop adds states in the same order, so an index into one list fits the other.
        _states = _root[described ? "states" : "clips"].Members();
        if (_states.empty()) _root.Fail("has no states");
        for (const auto& [name, node] : _states) {
            AnimatorState& state = _controller.states.emplace_back();
            state.id = AnimatorId(name);
            state.fade = _root.Get("fade", 0.0f);
            if (described) ReadState(node, state);
            // A state that names no clip plays the one that shares its own name.
            if (state.motions.empty()) state.motions.push_back({FindClip(_controller, name, node), {}, 0});
        }
        _controller.defaultState = _root.Has("default") ? StateNamed(_root["default"]) : FirstWithoutCondition();
    }

    size_t FirstWithoutCondition() const {
        const auto state = std::ranges::find_if(_controller.states, [](const auto& each) { return each.when.Empty(); });
        if (state == _controller.states.end()) _root["states"].Fail("needs a state without \"when\" to rest in");
        return state - _controller.states.begin();
    }

    void ReadState(DataNode node, AnimatorState& state) const {
        node.AllowOnly({"when", "from", "then", "fade", "clip", "choose", "blend"});
        node.Optional("fade", state.fade);
        if (const auto when = node.Find("when")) {
            state.when = ReadCondition(when->Text(), *when);
            // A trigger goes off again when a state begins on it, so a condition that uses one
            // cannot keep the state going. A state on the bool "Crouch" is held, but one that also
            // asks for a trigger plays once.
            state.held = std::ranges::none_of(state.when.terms, [this](const auto& term) {
                return _controller.parameters[term.parameter].type == AnimatorParameter::Type::TRIGGER;
            });
        }
        if (const auto from = node.Find("from")) {
            for (const DataNode name : from->Items()) state.from.push_back(StateNamed(name));
        }
        if (const auto then = node.Find("then")) state.then = StateNamed(*then);
        if (const auto clip = node.Find("clip"))
            state.motions.push_back({FindClip(_controller, clip->Text(), *clip), {}, 0});
        if (const auto choices = node.Find("choose")) ReadChoice(*choices, state);
        if (const auto blend = node.Find("blend")) ReadBlend(*blend, state);
    }

    void ReadChoice(DataNode choices, AnimatorState& state) const {
        for (const auto& [clip, when] : choices.Members()) {
            state.motions.push_back({FindClip(_controller, clip, when), ReadCondition(when.Text(), when), 0});
        }
        // With a last condition that always holds, a choice cannot end without a clip.
        if (state.motions.empty() || !state.motions.back().when.Empty()) {
            choices.Fail("the last clip must have the condition \"\", which always holds");
        }
    }

    void ReadBlend(DataNode blend, AnimatorState& state) const {
        state.blendParameter = ParameterNamed(blend["by"].Text(), blend["by"]);
        for (const auto& [clip, at] : blend.Members()) {
            if (clip == "by") continue;
            // Strictly rising values let BlendPosition stop at the first larger one, with no gap
            // of 0 to divide by.
            if (!state.motions.empty() && at.As<float>() <= state.motions.back().at) at.Fail("the values must rise");
            state.motions.push_back({FindClip(_controller, clip, at), {}, at.As<float>()});
        }
    }

    void ReadOverlays(DataNode overlays) {
        for (const auto& [clip, when] : overlays.Members()) {
            _controller.overlays.push_back({FindClip(_controller, clip, when), ReadCondition(when.Text(), when)});
        }
    }

    /// "JumpKick !Hit Power>0.5 Kind=3"
    AnimatorCondition ReadCondition(std::string_view text, DataNode place) const {
        AnimatorCondition condition;
        for (const std::string_view word : Words(text)) condition.terms.push_back(ReadTerm(word, place));
        return condition;
    }

    // Each form becomes a range without its ends: "Hit" is 0.5 to infinity, "Kind=3" is 2.5 to
    // 3.5, and "Power<2" is minus infinity to 2. A "!" turns the whole term round, so "!Power>0.5"
    // holds at exactly 0.5, where "Power<0.5" does not. There is no ">=": all that follows the
    // first sign must be a number, and "=3" is none.
    AnimatorCondition::Term ReadTerm(std::string_view word, DataNode place) const {
        if (word.starts_with('!')) {
            AnimatorCondition::Term term = ReadTerm(word.substr(1), place);
            term.negated = true;
            return term;
        }
        const size_t sign = word.find_first_of("<=>");
        const size_t parameter = ParameterNamed(word.substr(0, sign), place);
        if (sign == word.npos) return {parameter, HALF, ENDLESS};
        const std::optional<float> number = Text::Parse<float>(word.substr(sign + 1));
        if (!number) place.Fail("expected a number at the end of " + std::string(word));
        if (word[sign] == '=') return {parameter, *number - HALF, *number + HALF};
        return {parameter, word[sign] == '>' ? *number : -ENDLESS, word[sign] == '<' ? *number : ENDLESS};
    }

    size_t ParameterNamed(std::string_view name, DataNode place) const {
        const auto parameter = std::ranges::find(_controller.parameters, name, &AnimatorParameter::name);
        if (parameter == _controller.parameters.end()) place.Fail("no such parameter: " + std::string(name));
        return parameter - _controller.parameters.begin();
    }

    size_t StateNamed(DataNode name) const {
        const auto state = std::ranges::find(_states, name.Text(), &DataNode::Member::key);
        if (state == _states.end()) name.Fail("no such state");
        return state - _states.begin();
    }

    DataNode _root;
    AnimatorController& _controller;
    std::vector<DataNode::Member> _states;
};

/// Another controller with some of its clips standing in for others. The clips stay with the model.
void ReadVariant(DataNode description, AnimatorController& variant) {
    description.AllowOnly({"like", "swap"});
    const AnimatorController& model = AnimatorController::Load(description["like"]);
    // The states are copies, so a swap leaves the model as it was, and their indices still fit.
    // Their clip pointers lead into the model, which Load never discards.
    variant = {model.parameters, model.bones, {}, model.states, model.defaultState, model.overlays};
    for (const auto& [name, standIn] : description["swap"].Members()) {
        const Clip* replaced = FindClip(model, name, standIn);
        const Clip* replacement = FindClip(model, standIn.Text(), standIn);
        for (AnimatorState& state : variant.states) {
            for (AnimatorState::Motion& motion : state.motions) {
                if (motion.clip == replaced) motion.clip = replacement;
            }
        }
    }
}

}  // namespace

// With motions at 0, 2 and 6, a value of 3 gets past 2 and stops at 6, which gives 1 + (3 - 2) /
// (6 - 2) = 1.25. A value of 6 or more gives 2, the last motion alone. There must be at least one
// motion, or the final subtraction would wrap; ReadStates sees to that.
float AnimatorState::BlendPosition(float value) const {
    for (size_t next = 1; next < motions.size(); ++next) {
        if (value >= motions[next].at) continue;
        return static_cast<float>(next - 1) + InverseLerp(motions[next - 1].at, motions[next].at, value);
    }
    return static_cast<float>(motions.size() - 1);
}

const AnimatorController& AnimatorController::Load(DataNode source) {
    // Keyed by the address of the data and not by its content, so equal descriptions in two places
    // load separately. Nothing is ever removed, because callers hold references.
    static std::map<const Json*, std::unique_ptr<AnimatorController>> loaded;
    const std::optional<DataNode> description = source.IsText() ? Assets::FindData(source.Text()) : source;
    if (!description) source.Fail("no such controller");
    if (const auto known = loaded.find(&description->Raw()); known != loaded.end()) return *known->second;
    auto controller = std::make_unique<AnimatorController>();
    if (description->Has("like")) {
        ReadVariant(*description, *controller);
    } else {
        ControllerReader(*description, *controller).Read();
    }
    // Stored only after the reading has succeeded: a failure throws and leaves no half-read
    // controller for the next caller.
    return *(loaded[&description->Raw()] = std::move(controller));
}

}  // namespace brimbo
