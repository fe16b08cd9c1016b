// Raw bytes travel in std::string, and the C libraries want them unsigned.
#pragma once

#include <string>
#include <string_view>

namespace brimbo {

/// Never null, which some of them take to mean "as in the last call".
inline const unsigned char* ReadableBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* WritableBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace brimbo
