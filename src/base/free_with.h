#pragma once

namespace brimbo {

/// The deleter for a C library's handle: `std::unique_ptr<BIO, FreeWith<BIO_free>>`.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

}  // namespace brimbo
