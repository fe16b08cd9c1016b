#pragma once

#include <cstdint>

namespace brimbo::server {

/// Raises this process's soft limit of open descriptors to its hard one, as a server that holds one for each
/// connection must: the usual soft limit of 1,024 is met by a few hundred players and a stranger or two. Returns the
/// limit that it has now.
uint64_t RaiseOpenFileLimit();

}  // namespace brimbo::server
