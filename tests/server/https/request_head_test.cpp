#include "server/https/request_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimbo::server {
namespace {

constexpr size_t LIMIT = 200;

struct Case {
    std::string inbox;
    REQUEST verdict;
};

std::vector<Case> Cases() {
    return {
        {"POST /a HTTP/1.1\r\nHost: x\r\n", REQUEST::PARTIAL},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{", REQUEST::PARTIAL},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\ncontent-length:2\r\n\r\n{}", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nHost: x\r\n\r\n", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nContent-Length: 900\r\n\r\n", REQUEST::BODY_TOO_LARGE},
        {"POST /a HTTP/1.1\r\nContent-Length: 900\r\n\r\n" + std::string(160, 'a'), REQUEST::BODY_TOO_LARGE},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", REQUEST::CHUNKED},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n", REQUEST::EXPECTS_CONTINUE},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n{}", REQUEST::COMPLETE},
        {"POST /a HTTP/1.1\r\nContent-Length: 900\r\nExpect: 100-continue\r\n\r\n", REQUEST::BODY_TOO_LARGE},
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
}

TEST(JudgeRequest, FindsWhereARequestEndsAndRefusesAHeadThatCouldEndElsewhere) {
    for (const auto& [inbox, verdict] : Cases()) EXPECT_EQ(JudgeRequest(inbox, LIMIT), verdict) << inbox;
}

// Shown the request a byte more at a time, as it comes, the judge that keeps its place says at each what a judge of
// the whole would, wherever the parts split the end of the head.
TEST(RequestJudge, JudgesARequestInPartsAsItWouldWhole) {
    for (const auto& [inbox, verdict] : Cases()) {
        RequestJudge judge;
        for (size_t size = 1; size <= inbox.size(); ++size) {
            const std::string_view part = std::string_view(inbox).substr(0, size);
            ASSERT_EQ(judge.Judge(part, LIMIT), JudgeRequest(part, LIMIT)) << inbox << " at " << size;
        }
    }
}

// Once a request has been taken from the inbox, the next one is judged afresh.
TEST(RequestJudge, ForgetsTheHeadOfTheRequestBefore) {
    RequestJudge judge;
    EXPECT_EQ(judge.Judge("GET /a HTTP/1.1\r\nHost: x\r\n\r\n", LIMIT), REQUEST::COMPLETE);
    judge.Forget();
    EXPECT_EQ(judge.Judge("POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\n{", LIMIT), REQUEST::PARTIAL);
}

TEST(JudgeRequest, HandsOnTheStartOfARequestTooLargeToWaitFor) {
    EXPECT_EQ(JudgeRequest(std::string(LIMIT, 'a'), LIMIT), REQUEST::HEAD_TOO_LARGE);
    EXPECT_EQ(JudgeRequest(std::string(LIMIT - 1, 'a'), LIMIT), REQUEST::PARTIAL);
}

}  // namespace
}  // namespace brimbo::server
