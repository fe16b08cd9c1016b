/*
 * Posts six requests through HttpManager to a small HTTP server inside the test and checks that
 * their results come back in the order of posting, marked ok with the body or error with an empty
 * text. The server listens on a thread of its own while the test runs the game's frames, so the
 * two sides share atomic flags.
 */
#include "services/http_manager.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "scenario/frames.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

TEST(HttpManager, RunsRequestsInTurnAndReportsEveryKindOfFailure) {
    httplib::Server site;
    std::atomic<bool> stalled = false;
    std::atomic<bool> over = false;
    site.Get("/page", [](const auto&, auto& response) { response.body = "a page"; });
    site.Post("/form", [](const auto& request, auto& response) { response.body = request.body; });
    site.Get("/stall", [&](const auto&, auto&) {
        stalled = true;
        over.wait(false);
    });
    const std::string url = fmt::format("http://127.0.0.1:{}", site.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { site.listen_after_bind(); });

    std::vector<std::string> results;
    const auto note = [&](int id, const HttpManager::HttpParam& result) {
        results.push_back(fmt::format("{} {} {}", id, result._error ? "error" : "ok", result._result));
        // Thrown after the result is stored, so request 1 still counts; the five results that
        // follow show that a throwing callback does not hold up the queue.
        if (id == 1) throw std::runtime_error("a broken callback");
    };
    const LogCapture log(LogCapture::Faults::EXPECTED);
    HttpManager::Post(1, url + "/form", {{{"b", "1 & 2"}, {"a", ""}}}, note);
    HttpManager::Post(2, url + "/missing", std::nullopt, note);
    HttpManager::Post(3, "http://127.0.0.1:1", std::nullopt, note);
    HttpManager::Post(4, "file:///etc/hostname", std::nullopt, note);
    HttpManager::Post(5, url + "/stall", std::nullopt, note);
    HttpManager::Post(6, url + "/page", std::nullopt, note);
    EXPECT_TRUE(RunUntilRealTime([&] { return stalled.load(); }, 30, 1));
    // The fifth result is due while its handler still sleeps, so it cannot come from an answer of
    // the server.
    EXPECT_TRUE(RunUntil([&] { return results.size() == 5; }, HttpManager::TIME_LIMIT + 1));
    EXPECT_TRUE(RunUntilRealTime([&] { return results.size() == 6; }, 30, 1));
    EXPECT_THAT(results, testing::ElementsAre("1 ok b=1%20%26%202&a=", "2 error ", "3 error ", "4 error ", "5 error ",
                                              "6 ok a page"));
    // The sleeping handler has to be released before the server stops: the listener's thread is
    // joined at the end of the test and would wait for it.
    over = true;
    over.notify_all();
    site.stop();
}

}  // namespace
}  // namespace brimbo
