#pragma once

#include <memory>

namespace brimbo {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns a C library's handle: `Owned<BIO, BIO_free>`.
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, FreeWith<Free>>;

}  // namespace brimbo
