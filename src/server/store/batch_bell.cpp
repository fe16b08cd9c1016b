#include "server/store/batch_bell.h"

namespace brimbo::server {

// A caller that was held up may only look once later batches of its word were rung too; numbers are compared as a
// distance, which holds when they wrap.
void BatchBell::Await(uint32_t batch) {
    std::atomic<uint32_t>& word = WordOf(batch);
    bool slept = false;
    for (uint32_t seen = word.load(std::memory_order_acquire); static_cast<int32_t>(seen - batch) < 0;
         seen = word.load(std::memory_order_acquire)) {
        word.wait(seen, std::memory_order_acquire);
        slept = true;
    }
    if (slept) word.notify_all();
}

// The store is sequentially consistent, so that the look for sleepers that follows it cannot be made before it and miss
// a caller that went to sleep meanwhile.
void BatchBell::Ring(uint32_t batch) {
    std::atomic<uint32_t>& word = WordOf(batch);
    word.store(batch, std::memory_order_seq_cst);
    word.notify_one();
}

std::atomic<uint32_t>& BatchBell::WordOf(uint32_t batch) {
    return _rung.at(batch % _rung.size());
}

}  // namespace brimbo::server
