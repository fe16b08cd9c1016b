/*
 * Walks the text before the root, collecting declarations and passing over "<!" constructs, until
 * the first ordinary tag becomes the root. Text that ends before that raises, so parsing never
 * yields a document without a root.
 */
#include "foundation/xml/plix_document.h"

namespace brimbo {

PlixDocument::PlixDocument(std::string_view text) {
    size_t position = 0;
    while (!_rootNode) {
        Skip(text, position);
        if (At(text, position++) != '<') throw XMLParsingException("Unexpected token");

        if (At(text, position) == '?') {
            ParseAttributes(text, ++position, _declarations, '?', '>');
            position += std::string_view("?>").size();
        } else if (At(text, position) == '!') {
            GetValue(text, position, '>', '>', false);
            ++position;
        } else {
            // `position` is already past the "<", as PlixNode's parsing constructor expects.
            _rootNode.emplace(text, position);
        }
    }
}

std::string PlixDocument::GetXMLString() const {
    return _rootNode ? _rootNode->GetXMLString(0) : std::string();
}

}  // namespace brimbo
