#pragma once

#include "foundation/xml/plix_node.h"

namespace brimbo {

/// A forgiving reader and an exact writer for the XML of the tables, the texts and the local files: elements,
/// attributes, text content, comments and declarations.
class PlixDocument : public PlixBase {
public:
    PlixDocument() = default;

    /// Raises XMLParsingException. Whatever follows the root element is ignored.
    explicit PlixDocument(std::string_view text);

    /// Null only in a document that was made empty and has not been given a root.
    const PlixNode* RootNode() const { return _rootNode ? &*_rootNode : nullptr; }
    void RootNode(PlixNode node) { _rootNode = std::move(node); }

    /// The attributes of every <? ?> before the root.
    const std::vector<PlixAttribute>& Declarations() const { return _declarations; }

    /// The root's text, without a declaration.
    std::string GetXMLString() const;

private:
    std::optional<PlixNode> _rootNode;
    std::vector<PlixAttribute> _declarations;
};

}  // namespace brimbo
