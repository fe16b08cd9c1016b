#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brimbo {

/// Raised for XML that is malformed, ends early or nests too deeply.
class XMLParsingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlixAttribute {
    std::string name;
    std::string value;
};

/// The reading steps that documents and nodes share. Each advances `position`, a byte offset into UTF-8 text.
class PlixBase {
protected:
    /// The character at `position`. Every read goes through here, so text that ends early always raises.
    static char At(std::string_view text, size_t position);

    /// Passes over white space and comments.
    static void Skip(std::string_view text, size_t& position);

    /// Reads up to, and not past, one of the two stop characters.
    static std::string GetValue(std::string_view text, size_t& position, char stop1, char stop2, bool stopOnSpace);

    /// Reads a tag's name, which it returns, and its attributes, up to one of the two end characters.
    static std::string ParseAttributes(std::string_view text, size_t& position, std::vector<PlixAttribute>& attributes,
                                       char end1, char end2);

private:
    static PlixAttribute ParseAttribute(std::string_view text, size_t& position);
};

}  // namespace brimbo
