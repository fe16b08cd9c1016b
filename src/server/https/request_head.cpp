#include "server/https/request_head.h"

#include <optional>

#include "base/text.h"

namespace brimbo::server {
namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";

// What the head says of its body. `length` is the declared one; `lengths` counts how often it was declared.
struct Framing {
    bool malformed = false;
    size_t lengths = 0;
    std::optional<size_t> length;
    std::optional<std::string_view> coding;
    bool expects = false;
};

bool IsToken(std::string_view name) {
    return !name.empty() && std::ranges::none_of(name, [](char c) { return c <= ' ' || c == 0x7F; });
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void Take(Framing& framing, std::string_view line) {
    const size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = colon == std::string_view::npos ? "" : Text::Trim(line.substr(colon + 1));
    if (colon == std::string_view::npos || !IsToken(name) || value.find_first_of("\r\n") != std::string_view::npos) {
        framing.malformed = true;
    } else if (Text::ToLower(name) == "content-length") {
        ++framing.lengths;
        framing.length = IsDigits(value) && value.size() < 16 ? Text::Parse<size_t>(value) : std::nullopt;
        framing.malformed |= !framing.length;
    } else if (Text::ToLower(name) == "transfer-encoding") {
        framing.malformed |= framing.coding.has_value();
        framing.coding = value;
    } else if (Text::ToLower(name) == "expect") {
        framing.expects = true;
    }
}

// The lines after the request line, up to the empty one.
Framing FramingOf(std::string_view head) {
    Framing framing;
    size_t at = head.find(LINE_END);
    while (at != std::string_view::npos && at + LINE_END.size() < head.size()) {
        const size_t from = at + LINE_END.size();
        at = head.find(LINE_END, from);
        Take(framing, head.substr(from, at - from));
    }
    return framing;
}

REQUEST Verdict(const Framing& framing, size_t bodyIn) {
    if (framing.malformed || framing.lengths > 1) return REQUEST::MALFORMED;
    if (framing.coding) {
        const bool chunked = Text::ToLower(*framing.coding) == "chunked" && !framing.length;
        return chunked ? REQUEST::CHUNKED : REQUEST::MALFORMED;
    }
    if (framing.expects) return REQUEST::EXPECTS_CONTINUE;
    return bodyIn >= framing.length.value_or(0) ? REQUEST::COMPLETE : REQUEST::PARTIAL;
}

}  // namespace

REQUEST JudgeRequest(std::string_view inbox, size_t limit) {
    const size_t end = inbox.find(HEAD_END);
    if (end == std::string_view::npos) return inbox.size() >= limit ? REQUEST::HEAD_TOO_LARGE : REQUEST::PARTIAL;
    // A line folded onto the one before starts with white space.
    const std::string_view head = inbox.substr(0, end + LINE_END.size());
    if (head.find("\r\n ") != std::string_view::npos || head.find("\r\n\t") != std::string_view::npos) {
        return REQUEST::MALFORMED;
    }
    const REQUEST verdict = Verdict(FramingOf(head), inbox.size() - end - HEAD_END.size());
    return verdict == REQUEST::PARTIAL && inbox.size() >= limit ? REQUEST::COMPLETE : verdict;
}

}  // namespace brimbo::server
