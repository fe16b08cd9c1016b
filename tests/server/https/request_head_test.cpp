#include "server/https/request_head.h"

#include <gtest/gtest.h>

#include <string>

namespace brimbo::server {
namespace {

constexpr size_t LIMIT = 200;

TEST(JudgeRequest, FindsWhereARequestEndsAndRefusesAHeadThatCouldEndElsewhere) {
    const struct {
        std::string inbox;
        REQUEST verdict;
    } cases[] = {
        {"POST /a HTTP/1.1\r\nHost: x\r\n", REQUEST::PARTIAL},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{", REQUEST::PARTIAL},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\ncontent-length:2\r\n\r\n{}", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nHost: x\r\n\r\n", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nContent-Length: 900\r\n\r\n" + std::string(160, 'a'), REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", REQUEST::CHUNKED},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n", REQUEST::EXPECTS_CONTINUE},
        // The HTTP library reads these by a length where this would not, or the other way round.
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: identity\r\nContent-Length: 2\r\n\r\n", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nContent-Length : 2\r\n\r\n{}", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\n{}", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nContent-Length: +2\r\n\r\n{}", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\n{}", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nHost: x\r\n Content-Length: 2\r\n\r\n{}", REQUEST::MALFORMED},
        {"POST /a HTTP/1.1\r\nNo colon here\r\n\r\n", REQUEST::MALFORMED},
    };
    for (const auto& [inbox, verdict] : cases) EXPECT_EQ(JudgeRequest(inbox, LIMIT), verdict) << inbox;
}

TEST(JudgeRequest, HandsOnTheStartOfARequestTooLargeToWaitFor) {
    EXPECT_EQ(JudgeRequest(std::string(LIMIT, 'a'), LIMIT), REQUEST::HEAD_TOO_LARGE);
    EXPECT_EQ(JudgeRequest(std::string(LIMIT - 1, 'a'), LIMIT), REQUEST::PARTIAL);
}

}  // namespace
}  // namespace brimbo::server
