#pragma once

#include <cstdint>
#include <optional>

namespace brimbo::server {

/// When the oldest of some rows was made, as a look found it, kept for the rest of a batch: nothing in a batch makes
/// an older row appear, so a later job that finds it not due yet need not look again.
class OldestLook {
public:
    /// Asks `look` only when nothing is known; nothing when there is no such row.
    template <class Look>
    std::optional<int64_t> Oldest(Look&& look) {
        if (!_found) _found = look();
        return *_found;
    }
    /// After the oldest rows were changed, or the job that looked was undone.
    void Forget() { _found.reset(); }

private:
    std::optional<std::optional<int64_t>> _found;
};

}  // namespace brimbo::server
