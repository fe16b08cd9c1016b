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
    std::optional<std::string_view> expectation;  // its line, without the line's end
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
        framing.expectation = line;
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

// A line folded onto the one before starts with white space.
bool IsFolded(std::string_view head) {
    return head.find("\r\n ") != std::string_view::npos || head.find("\r\n\t") != std::string_view::npos;
}

// What the head alone decides, or nothing when the request waits for its body.
std::optional<REQUEST> VerdictOf(const Framing& framing) {
    if (framing.malformed || framing.lengths > 1) return REQUEST::MALFORMED;
    if (framing.coding) {
        const bool chunked = Text::ToLower(*framing.coding) == "chunked" && !framing.length;
        return chunked ? REQUEST::CHUNKED : REQUEST::MALFORMED;
    }
    return std::nullopt;
}

}  // namespace

REQUEST JudgeRequest(std::string_view inbox, size_t limit) {
    return RequestJudge().Judge(inbox, limit);
}

// A body that could never fit is refused before it comes: the HTTP library would read all that it declares to skip it,
// for as long as its sender took. A client that expects to be asked for its body is asked.
REQUEST RequestJudge::Judge(std::string_view inbox, size_t limit) {
    if (!_head && !FindHead(inbox)) return inbox.size() >= limit ? REQUEST::HEAD_TOO_LARGE : REQUEST::PARTIAL;
    if (_head->verdict) return *_head->verdict;
    if (_head->bodyFrom + _head->length > limit) return REQUEST::BODY_TOO_LARGE;
    const bool whole = inbox.size() - _head->bodyFrom >= _head->length;
    if (!whole && _head->expectation) return REQUEST::EXPECTS_CONTINUE;
    return whole ? REQUEST::COMPLETE : REQUEST::PARTIAL;
}

// The end of the head may have begun in the bytes searched already.
bool RequestJudge::FindHead(std::string_view inbox) {
    const size_t end = inbox.find(HEAD_END, _searched - std::min(_searched, HEAD_END.size() - 1));
    _searched = inbox.size();
    if (end == std::string_view::npos) return false;
    const std::string_view head = inbox.substr(0, end + LINE_END.size());
    const Framing framing = FramingOf(head);
    _head = {end + HEAD_END.size(), IsFolded(head) ? REQUEST::MALFORMED : VerdictOf(framing),
             framing.length.value_or(0)};
    if (framing.expectation) {
        _head->expectation = Span{static_cast<size_t>(framing.expectation->data() - inbox.data()),
                                  framing.expectation->size() + LINE_END.size()};
    }
    return true;
}

}  // namespace brimbo::server
