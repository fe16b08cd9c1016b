#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace brimbo::server {

/// How far a request has come in, as the connection loop judges it before a worker may take it.
enum class REQUEST {
    PARTIAL,           ///< not yet: the loop reads on
    COMPLETE,          ///< its head and its whole body
    HEAD_TOO_LARGE,    ///< the start of a head that alone passes the limit, which is refused at once
    CHUNKED,           ///< its head, with a body in chunks, which the worker reads within the request's size
    EXPECTS_CONTINUE,  ///< its head, whose client waits to be asked for the rest of its body
    BODY_TOO_LARGE,    ///< the head of a request whose body is too large to take, which is refused at once
    MALFORMED,         ///< a head that could be read in more than one way, which is refused
};

/// The one judge of where a request ends. It reads the head as strictly as HTTP/1.1 lets a server: a header with
/// white space before its colon, a folded line, a length that is not one plain number, two lengths, a transfer coding
/// other than chunked or one beside a length are all refused, so that nothing the HTTP library reads afterwards can
/// end the request elsewhere than this did. `limit` bounds the head and body together.
REQUEST JudgeRequest(std::string_view inbox, size_t limit);

/// The same judge for a request whose bytes come in parts, which keeps its place between them: each byte is searched
/// once for the end of the head, and the head is read once, so that a request sent a byte at a time costs what one
/// sent whole does. The inbox that it is shown again must start as it did.
class RequestJudge {
public:
    REQUEST Judge(std::string_view inbox, size_t limit);
    /// For the next request, the inbox having been taken from.
    void Forget() { *this = {}; }
    /// Where the head's line that asks to be asked for the body lies in the inbox, once the head has come.
    struct Span {
        size_t at = 0;
        size_t size = 0;
    };
    std::optional<Span> Expectation() const { return _head ? _head->expectation : std::nullopt; }

private:
    bool FindHead(std::string_view inbox);

    // What the head says, once it has come: either its verdict, or the body's length.
    struct Head {
        size_t bodyFrom = 0;
        std::optional<REQUEST> verdict;
        size_t length = 0;
        std::optional<Span> expectation;
    };

    size_t _searched = 0;  // bytes of the inbox searched for the end of the head
    std::optional<Head> _head;
};

}  // namespace brimbo::server
