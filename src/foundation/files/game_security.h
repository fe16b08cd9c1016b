#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brimbo {

/// The codec of the shipped tables and the local files: one Base64 line of a fresh key, a checksum and the scrambled
/// text. The key travels in the line, so this deters casual editing and keeps nothing secret.
class GameSecurity {
public:
    static constexpr size_t KEY_SIZE = 8;
    static constexpr size_t HEADER_SIZE = 12;
    /// Every key byte lies in this range, both ends included.
    static constexpr uint8_t KEY_MIN = 0x21;
    static constexpr uint8_t KEY_MAX = 0xEE;

    using Key = std::array<uint8_t, KEY_SIZE>;
    using Header = std::array<uint8_t, HEADER_SIZE>;
    using Bytes = std::span<const uint8_t>;

    class Encoder {
    public:
        void Converter(std::string_view input, std::string& output);
        void Converter(Bytes input, std::string& output);

        /// Eight different bytes. They do not come from the game's generator, so saving never changes a match.
        static void MakeKey(Key& key);
        /// Scrambles `input` into `output`, which is as long, and returns the checksum of `input`.
        static uint32_t Encoding(Bytes input, std::span<uint8_t> output, const Key& key);
        static void MakeHeader(uint32_t checksum, const Key& key, Header& header);

    private:
        std::vector<uint8_t> _body;
        std::vector<uint8_t> _outArray;
    };

    class Decoder {
    public:
        /// `error` says that the lengths do not fit, which gives no text, or that the checksum differs, which still
        /// gives the text. Input that is not Base64 raises std::invalid_argument.
        void Converter(std::string_view input, std::string& output, bool& error);
        /// The byte-level step; Array() holds its result.
        void Converter(std::string_view input, bool& error);
        void Converter(Bytes input, bool& error);
        Bytes Array() const { return _array; }

        /// One more than the body length that the line's own length promises; 0 when it cannot hold a header.
        static size_t DataDecodeSize(std::string_view input);
        /// Recovers the key and returns the stored checksum.
        static uint32_t FindKey(const Header& header, Key& key);
        /// Restores `input` into `output`, which is as long, and returns the checksum of `output`.
        static uint32_t Decoding(Bytes input, std::span<uint8_t> output, const Key& key);
        /// Whether `text` spells the bytes like "0A-FF".
        static bool CheckStringCompare(Bytes bytes, std::string_view text);

    private:
        std::vector<uint8_t> _array;
    };
};

}  // namespace brimbo
