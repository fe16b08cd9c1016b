/*
 * Works out a Paint from a text such as a name followed by suffixes with amounts. A name may stand
 * for another text, so Evaluate and Named call each other until they reach "team" or the palette.
 * Random choices are settled when a name is stored, but its text is evaluated at each use, with
 * the names in force by then.
 */
#include "engine/render/model/color_scope.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/scene/palette.h"

namespace brimbo {
namespace {

constexpr std::string_view SUFFIXES = "*+@";
constexpr int DEEPEST_ALIAS = 16;

Paint Adjusted(Paint paint, char suffix, float amount) {
    // Kept aside because the two steps below change all four channels, while only '@' may change
    // the alpha.
    const float alpha = suffix == '@' ? amount : paint.color.a;
    if (suffix == '*') paint = {paint.color * amount, paint.team * amount};
    if (suffix == '+') paint = Mix(paint, {}, amount);
    paint.color.a = alpha;
    return paint;
}

}  // namespace

DataNode Pick(DataNode value, RandomStream& random) {
    if (!value.IsObject()) return value;
    const std::vector<DataNode> choices = value["any"].Items();
    if (choices.empty()) value.Fail("expected at least one choice");
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

void ColorScope::Override(DataNode colors, RandomStream& random) {
    for (const auto& [name, color] : colors.Members()) _names.insert_or_assign(name, Pick(color, random));
}

void ColorScope::Default(DataNode colors, RandomStream& random) {
    // Pick runs even for a name that is already set, so a choice uses up a random draw either way.
    for (const auto& [name, color] : colors.Members()) _names.try_emplace(name, Pick(color, random));
}

Paint ColorScope::Resolve(DataNode color, RandomStream& random) const {
    return Evaluate(Pick(color, random), 0);
}

Paint ColorScope::Evaluate(DataNode color, int depth) const {
    // Two names that stand for each other would otherwise call on without end.
    if (depth > DEEPEST_ALIAS) color.Fail("this colour is defined by itself");
    const std::string_view text = color.Text();
    size_t at = text.find_first_of(SUFFIXES);
    Paint paint = Named(text.substr(0, at), color, depth);
    while (at != text.npos) {
        const size_t next = text.find_first_of(SUFFIXES, at + 1);
        const std::optional<float> amount = Text::Parse<float>(text.substr(at + 1, next - at - 1));
        if (!amount) color.Fail(fmt::format("expected a number after '{}'", text[at]));
        paint = Adjusted(paint, text[at], *amount);
        at = next;
    }
    return paint;
}

Paint ColorScope::Named(std::string_view name, DataNode where, int depth) const {
    // Looked up first, so a model can give "team" or a palette name another meaning.
    if (const auto alias = _names.find(name); alias != _names.end()) return Evaluate(alias->second, depth + 1);
    if (name == "team") return {{0, 0, 0, 1}, 1};
    const std::optional<Color> color = Palette::Find(name);
    if (!color) where.Fail(fmt::format("\"{}\" is no colour", name));
    return {ToVec4(*color), 0};
}

}  // namespace brimbo
