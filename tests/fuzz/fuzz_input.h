#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "protocol/rooms/wire.h"

namespace brimbo {

/// Takes an input apart from the front. Past its end it gives zeros and empty texts, so any bytes are a valid script.
class FuzzInput {
public:
    explicit FuzzInput(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Rest() { return Take(_rest.size()); }

    // For scripts that are text.
    std::string_view Line() { return Until('\n'); }
    std::string_view Word() { return Until(' '); }

    // For scripts that are not.
    uint8_t Byte() { return AtEnd() ? 0 : static_cast<uint8_t>(Take(1).front()); }
    bool Flag() { return Byte() % 2 == 1; }
    template <class Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Byte() % std::size(choices)];
    }
    /// A byte of length, and that many more.
    Packet Block() {
        const std::string_view bytes = Take(Byte());
        return {bytes.begin(), bytes.end()};
    }

private:
    std::string_view Take(size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Until(char separator) {
        const std::string_view taken = Take(_rest.find(separator));
        Take(1);
        return taken;
    }

    std::string_view _rest;
};

}  // namespace brimbo
