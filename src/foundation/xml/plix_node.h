#pragma once

#include <cstdint>
#include <optional>

#include "foundation/xml/plix_base.h"

namespace brimbo {

/// One XML element. Nothing is escaped or unescaped: text is read and written as it stands.
class PlixNode : public PlixBase {
public:
    /// Deeper elements are refused, which keeps a hostile file from exhausting the stack.
    static constexpr int MAX_DEPTH = 64;

    explicit PlixNode(std::string name, std::optional<std::string> value = std::nullopt);

    /// Parses the element whose "<" lies just before `position`, and leaves `position` behind it.
    PlixNode(std::string_view text, size_t& position, int depth = 0);

    const std::string& Name() const { return _name; }
    /// The text content; none for an element that is empty or has children.
    const std::optional<std::string>& Value() const { return _value; }
    const std::vector<PlixNode>& SubNodes() const { return _subNodes; }
    const std::vector<PlixAttribute>& Attributes() const { return _attributes; }

    /// The first child of that name, or null.
    const PlixNode* operator[](std::string_view name) const;

    /// The returned child is valid until the next one is added.
    PlixNode& AddSubNode(PlixNode node);
    PlixNode& AddSubNode(std::string name, std::optional<std::string> value);

    /// The first attribute of that name, or null.
    const PlixAttribute* GetAttribute(std::string_view name) const;

    // A missing or empty attribute reads as "", false or 0. Only the exact text "true" is true.
    // A value that is not a number raises std::invalid_argument.
    std::string GetAttributeText(std::string_view name) const;
    bool GetAttributeBool(std::string_view name) const;
    int GetAttributeInt(std::string_view name) const;
    int64_t GetAttributeLong(std::string_view name) const;
    float GetAttributeFloat(std::string_view name) const;

    // An existing attribute keeps its place; a new one goes last. Setting no text changes nothing.
    void SetAttributeText(std::string_view name, std::optional<std::string> value);
    void SetAttributeBool(std::string_view name, bool value);
    void SetAttributeInt(std::string_view name, int value);
    void SetAttributeLong(std::string_view name, int64_t value);
    void SetAttributeFloat(std::string_view name, float value);

    /// The element's text, indented by `depth` tabs, without a final line break.
    std::string GetXMLString(int depth) const;

private:
    bool ParseChildren(std::string_view text, size_t& position, int depth);
    void ParseText(std::string_view text, size_t& position);
    void ParseEndTag(std::string_view text, size_t& position) const;

    std::optional<std::string> _value;
    std::string _name;
    std::vector<PlixNode> _subNodes;
    std::vector<PlixAttribute> _attributes;
};

}  // namespace brimbo
