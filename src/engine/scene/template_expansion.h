// Turns a template as written into a plain tree: `params`, `each`, `extends` and `style` are all filled in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/data_node.h"

namespace brimbo {

/// Among an object's keys, components are the capitalised ones.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

std::unique_ptr<DataFile> ExpandTemplate(const std::string& name, DataNode source);

}  // namespace brimbo
