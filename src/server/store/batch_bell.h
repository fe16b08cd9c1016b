#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace brimbo::server {

/// Tells the callers of a numbered batch that it is done, with one wake for them all. Batches are numbered from 1 and
/// rung in order. The callers of a batch sleep on one word, shared only with batches a few numbers apart, and the first
/// of them to wake wakes the others, so that whoever rings goes on at once.
class BatchBell {
public:
    /// Returns once `batch`, or a later one, has been rung.
    void Await(uint32_t batch);
    void Ring(uint32_t batch);

private:
    std::atomic<uint32_t>& WordOf(uint32_t batch);

    std::array<std::atomic<uint32_t>, 4> _rung{};
};

}  // namespace brimbo::server
