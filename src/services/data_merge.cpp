/*
 * A three-way merge that settles what it can by comparing whole texts, and parses JSON only when
 * both games moved away from `base`.
 */
#include "services/data_merge.h"

#include <nlohmann/json.hpp>

#include "base/data_node.h"

namespace brimbo {
namespace {

std::optional<Json> ObjectIn(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    Json value = Json::parse(*text, nullptr, false);
    return value.is_object() ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace

std::string MergedValue(const std::optional<std::string>& base, const std::string& mine,
                        const std::optional<std::string>& theirs) {
    if (!theirs || base == theirs) return mine;
    if (base == mine) return *theirs;
    const auto baseObject = ObjectIn(base);
    const auto mineObject = ObjectIn(mine);
    auto merged = ObjectIn(theirs);
    if (!baseObject || !mineObject || !merged) return mine;
    // The result starts as theirs, so a member that both changed ends as mine: base {"a":1,"b":1},
    // mine {"a":2,"b":1} and theirs {"a":3,"b":5} give {"a":2,"b":5}.
    for (const auto& [member, value] : mineObject->items()) {
        if (!baseObject->contains(member) || baseObject->at(member) != value) (*merged)[member] = value;
    }
    return merged->dump();
}

}  // namespace brimbo
