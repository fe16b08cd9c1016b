/*
 * Parses an element by recursive descent, gives access to its attributes and children, and writes
 * it back as indented text. The parsing constructor reads the opening tag, then takes either
 * children or text, then the end tag, all moving one shared position. Each child is built by the
 * same constructor one level deeper. Reading and writing of typed attributes goes through the text
 * versions, so attributes are stored as strings only.
 */
#include "foundation/xml/plix_node.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/util/parse_number.h"

namespace brimbo {
namespace {

template <class Number>
Number NumberAttribute(const PlixNode& node, std::string_view name) {
    const std::string text = node.GetAttributeText(name);
    // Missing and empty both end here, before the parser could refuse the empty text.
    if (text.empty()) return 0;
    if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
    throw std::invalid_argument(fmt::format(R"({}="{}" in <{}> is not a number)", name, text, node.Name()));
}

}  // namespace

PlixNode::PlixNode(std::string name, std::optional<std::string> value)
    : _value(std::move(value)), _name(std::move(name)) {}

PlixNode::PlixNode(std::string_view text, size_t& position, int depth) {
    if (depth >= MAX_DEPTH) throw XMLParsingException("Elements are nested too deeply");
    _name = ParseAttributes(text, position, _attributes, '>', '/');
    // ParseAttributes stopped on ">" or "/", and this character decides whether the element has
    // any content.
    if (At(text, position++) == '/') {
        At(text, position++);  // the ">" has to be there, but is not examined
        return;
    }

    // Looks ahead on a copy. If text follows, `position` has not moved and the leading white space
    // stays in the value: "<a> b</a>" holds " b". If a tag follows, the white space is dropped, so
    // "<a> </a>" has no value.
    size_t content = position;
    Skip(text, content);
    if (At(text, content) == '<') {
        position = content;
        if (!ParseChildren(text, position, depth)) return;
    } else {
        ParseText(text, position);
    }
    ParseEndTag(text, position);
}

/// Stops on the end tag's "<". False when the text ends after a whole child, which is forgiven.
bool PlixNode::ParseChildren(std::string_view text, size_t& position, int depth) {
    // `position` is on a "<" at each turn, so the next character tells an end tag from another
    // child.
    while (At(text, position + 1) != '/') {
        // Steps past the "<" first; the child then moves `position` behind its own end.
        _subNodes.emplace_back(text, ++position, depth + 1);
        Skip(text, position);
        if (position >= text.size()) return false;
        // Text between or after children is refused: an element holds either text or children.
        if (text[position] != '<') throw XMLParsingException("Unexpected token");
    }
    return true;
}

void PlixNode::ParseText(std::string_view text, size_t& position) {
    _value = GetValue(text, position, '<', '<', false);
    // The text must run up to an end tag; a child or a comment behind it raises.
    if (At(text, position + 1) != '/') throw XMLParsingException("Invalid ending on tag " + _name);
}

void PlixNode::ParseEndTag(std::string_view text, size_t& position) const {
    position += std::string_view("</").size();
    Skip(text, position);
    // Stopping on white space lets "</a >" match "a".
    const std::string endName = GetValue(text, position, '>', '>', true);
    if (endName != _name) throw XMLParsingException("Start/end tag name mismatch: " + _name + " and " + endName);
    Skip(text, position);
    if (At(text, position++) != '>') throw XMLParsingException("Invalid ending on tag " + _name);
}

const PlixNode* PlixNode::operator[](std::string_view name) const {
    const auto found = std::ranges::find(_subNodes, name, &PlixNode::_name);
    return found == _subNodes.end() ? nullptr : &*found;
}

PlixNode& PlixNode::AddSubNode(PlixNode node) {
    return _subNodes.emplace_back(std::move(node));
}

PlixNode& PlixNode::AddSubNode(std::string name, std::optional<std::string> value) {
    return AddSubNode(PlixNode(std::move(name), std::move(value)));
}

const PlixAttribute* PlixNode::GetAttribute(std::string_view name) const {
    const auto found = std::ranges::find(_attributes, name, &PlixAttribute::name);
    return found == _attributes.end() ? nullptr : &*found;
}

std::string PlixNode::GetAttributeText(std::string_view name) const {
    const PlixAttribute* attribute = GetAttribute(name);
    // Missing and empty look the same here; GetAttribute tells them apart.
    return attribute ? attribute->value : std::string();
}

bool PlixNode::GetAttributeBool(std::string_view name) const {
    return GetAttributeText(name) == "true";
}

int PlixNode::GetAttributeInt(std::string_view name) const {
    return NumberAttribute<int>(*this, name);
}

int64_t PlixNode::GetAttributeLong(std::string_view name) const {
    return NumberAttribute<int64_t>(*this, name);
}

float PlixNode::GetAttributeFloat(std::string_view name) const {
    return NumberAttribute<float>(*this, name);
}

void PlixNode::SetAttributeText(std::string_view name, std::optional<std::string> value) {
    if (!value) return;
    const auto found = std::ranges::find(_attributes, name, &PlixAttribute::name);
    if (found == _attributes.end()) {
        _attributes.push_back({std::string(name), std::move(*value)});
    } else {
        found->value = std::move(*value);
    }
}

void PlixNode::SetAttributeBool(std::string_view name, bool value) {
    // Writes the exact words that GetAttributeBool compares with.
    SetAttributeText(name, value ? "true" : "false");
}

void PlixNode::SetAttributeInt(std::string_view name, int value) {
    SetAttributeLong(name, value);
}

void PlixNode::SetAttributeLong(std::string_view name, int64_t value) {
    SetAttributeText(name, std::to_string(value));
}

void PlixNode::SetAttributeFloat(std::string_view name, float value) {
    // At most seven significant digits, with a capital exponent: 0.1 is written "0.1" and 1e10
    // "1E+10".
    SetAttributeText(name, fmt::format("{:.7G}", value));
}

std::string PlixNode::GetXMLString(int depth) const {
    const std::string indent(static_cast<size_t>(std::max(depth, 0)), '\t');
    std::string text = indent + "<" + _name;
    for (const auto& [name, value] : _attributes) text += fmt::format(" {0}=\"{1}\"", name, value);

    // Without children the element fits on one line, and an empty value is written like a missing
    // one, as " />".
    if (_subNodes.empty()) return text + (_value && !_value->empty() ? ">" + *_value + "</" + _name + ">" : " />");

    text += ">";
    // Each child takes its own line, one tab deeper, so "a" with an empty child "b" gives "<a>", a
    // tab and "<b />", then "</a>". The parser skips this added white space when reading it back.
    for (const PlixNode& child : _subNodes) text += "\n" + child.GetXMLString(depth + 1);
    return text + "\n" + indent + "</" + _name + ">";
}

}  // namespace brimbo
