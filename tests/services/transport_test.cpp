/*
 * Tests the two HTTPS objects against a scripted local server, and the platform manager's Nuvel
 * calls against an online sandbox. A post gives back an id, and its callback later gets that id
 * with the reply, or with nothing after a failure, whose reason may wait under the same id.
 * WaitUntil runs no frames, so a test can first see a response come in by the real clock and then
 * run frames to have it delivered.
 */
#include <gmock/gmock.h>

#include "protocol/backend/maker_form.h"
#include "protocol/cipher/cipher_blob.h"
#include "scenario/frames.h"
#include "services/kuv/kuv_https_object.h"
#include "services/kuv/qv_https_object.h"
#include "services/platform/platform_manager.h"
#include "support/answers.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/wait_until.h"

namespace brimbo::Kuv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

struct Transport : testing::Test {
    Transport() {
        // Sealed with the pass phrase that Access hands to the game, so the default reply can be
        // opened.
        server.Answer(200, SealBlob("{}", ScriptedServer::PASS_PHRASE));
        qv.requestTermTime(0);
    }

    // Posts a request that must fail, and takes its error record.
    std::optional<HttpRequestError> Failure() {
        // The callback must come exactly once, with the id that post returned and no text.
        const int id = qv.post("f", "{}", answers.Callback());
        EXPECT_THAT(answers.Await(), ElementsAre(Pair(id, std::nullopt)));
        const auto error = qv.getError(id);
        // Taking the record removes it, so a second request for the same id finds nothing.
        EXPECT_FALSE(qv.getError(id));
        return error;
    }

    // Stands before the sandbox, which is built from its access data and is destroyed while the
    // server still exists.
    ScriptedServer server;
    Sandbox game{OnServer(server.Access())};
    QvHttpsObject& qv = QvHttpsObject::Instance();
    Answers<std::pair<int, std::optional<std::string>>> answers;
};

TEST_F(Transport, PutsThePlatformFirstAndKeepsTheAnswersFill) {
    const std::string platform = R"("platform":{"index":11,"hashKey":"desktop","version":"1.3.2"})";
    // The platform goes in after an opening brace, with a comma only if members follow. A request
    // that is no object, such as 7, gets the platform and a comma put in front, without braces.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":{}})", "{" + platform + R"(,"a":{}})"}, {"{}", "{" + platform + "}"}, {"7", platform + ",7"}};
    qv.setCheckApply(true);
    for (const auto& [request, enriched] : cases) {
        const int id = qv.post("getMailList", request, answers.Callback());
        // The two characters of text come back with 30 zero bytes behind them, 32 bytes in all, so
        // the answer's size is not the length of its text.
        EXPECT_THAT(answers.Await(), ElementsAre(Pair(id, "{}" + std::string(30, '\0'))));
        const MakerCall sent = DecodeMakerForm(server.Requests().back().body, ScriptedServer::PASS_PHRASE).value();
        EXPECT_EQ(sent.request, enriched);
        EXPECT_EQ(sent.serviceName + "/" + sent.function, "kuvTest/getMailList");
    }
}

TEST_F(Transport, SendsAndDeliversInOrderAtMostOnceASecond) {
    qv.requestTermTime(1);
    std::vector<std::pair<int, double>> delivered;
    const auto note = [&](int id, const auto&) { delivered.emplace_back(id, Time::Now()); };
    qv.post("f", "{}", note);
    qv.post("f", "{}", note);
    // Ids start at 1 in this test, so 2 is the second post. Its response is in before the frames
    // below run.
    ASSERT_TRUE(WaitUntil([&] { return qv.hasResponseInfoWithId(2); }, 30s));
    // Sending is spaced by the real clock, while the deliveries below are measured in game time.
    EXPECT_GE(server.Requests()[1].when - server.Requests()[0].when, 1s);

    RunSeconds(3);
    ASSERT_THAT(delivered, ElementsAre(Pair(1, testing::_), Pair(2, testing::_)));
    // Half a frame of slack keeps rounding in the game clock from failing a gap of one second.
    EXPECT_GE(delivered[1].second - delivered[0].second, 1 - Time::STEP / 2);
}

TEST_F(Transport, EveryFailureIsAnsweredWithNothingAndItsReasonKept) {
    // Status, body and expected record. 599 has no name to report, so its message carries the
    // number. A 200 whose body cannot be opened still answers with nothing, but leaves no record.
    const std::tuple<int, std::string, std::optional<HttpRequestError>> replies[] = {
        {404, "", {{404, "NotFound"}}},
        {599, "", {{599, "request error code : 599"}}},
        {200, "", {{200, "request error : response length <= 0"}}},
        {200, SealBlob("{}", "another phrase"), std::nullopt},
        {200, "not Base64", std::nullopt},
    };
    for (const auto& [status, body, error] : replies) {
        server.Answer(status, body);
        EXPECT_EQ(Failure(), error) << status << " " << body;
    }

    // The reply is held for 1500 ms, past the limit of 500 set next. Had it come in time, its
    // empty body would have given the response length message instead.
    server.Answer(200, "", 1500ms);
    qv.TIME_OUT(500);
    EXPECT_EQ(Failure()->msg, "request error : response == null");
    qv.setNuvelService("https://127.0.0.1:1", "brimbo", "x");
    EXPECT_THAT(Failure()->msg, StartsWith("request fail code : 2, msg : "));
}

TEST_F(Transport, ACallbackMayThrowTakeItsErrorAndPostAgain) {
    const LogCapture log(LogCapture::Faults::EXPECTED);
    server.Answer(500, "");
    qv.post("f", "{}", [&](int id, const auto&) {
        // Posting from inside a callback must work even though this callback then throws. Only the
        // inner post reports to answers, hence the single answer below.
        qv.post("f", "{}", answers.Callback());
        throw std::runtime_error("it was " + qv.getError(id)->msg);
    });
    EXPECT_EQ(answers.Await().size(), 1);
    EXPECT_TRUE(log.Has("it was InternalServerError"));
}

TEST_F(Transport, ForgetsErrorsThatNobodyTakes) {
    server.Answer(404, "");
    // A null callback is allowed, and nobody takes these records. That 101 is gone while 102
    // remains shows that this is no sliding window over the latest hundred.
    for (int i = 0; i < 102; ++i) qv.post("f", "{}", nullptr);
    AwaitAnswers();
    EXPECT_FALSE(qv.getError(101));
    EXPECT_TRUE(qv.getError(102));
}

TEST_F(Transport, ThePlainTwinChangesNothingAndStopsInTheMiddleOfAnHoursRest) {
    KuvHttpsObject& plain = KuvHttpsObject::Instance();
    // After the first send the second post would rest for an hour, so Dispose has to cut that rest
    // short for the test to end.
    plain.requestTermTime(3600);
    server.Answer(200, "pong");
    plain.post("a=b+c", answers.Callback());
    plain.post("never sent", answers.Callback());
    ASSERT_TRUE(WaitUntil([&] { return plain.hasResponseInfoWithId(1); }, 30s));
    plain.Dispose();
    plain.requestTermTime(0);
    // The response that came in before Dispose is still delivered, while the waiting post never
    // reaches the server.
    RunFrames(2);
    EXPECT_THAT(answers.Take(), ElementsAre(Pair(1, "pong")));
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].body, "a=b+c");
}

struct Nuvel : testing::Test {
    OnlineSandbox online;
    // Needs the sandbox above to be running, so the order of these members matters.
    std::string me = SignInAsGuest();
    PlatformNuvel& nuvel = PlatformManager::Nuvel();
    Answers<std::pair<bool, std::string>> answers;
};

TEST_F(Nuvel, ReachesAllFiveFunctions) {
    const std::string mail = online.server.Desk().SendMail(server::PlayerCode{me}, {.box = "super_box"});
    online.server.Desk().AddCoupon({.code = "GO"}, {.gems = 5});
    const auto expect = [&](const char* text) {
        EXPECT_THAT(answers.Await(), ElementsAre(Pair(true, HasSubstr(text))));
    };

    nuvel.CheckBan(me, answers.Callback());
    expect(R"("success":false)");
    nuvel.GetPostList(me, answers.Callback());
    expect(R"("box":"super_box")");
    nuvel.RemovePost({mail}, answers.Callback());
    expect(R"("success":true)");
    nuvel.CheckCoupon(me, "GO", answers.Callback());
    expect(R"("gem":5)");
    // Takes no callback of its own; its answer goes to the one given to CheckCoupon.
    nuvel.RequestNuvelCryptTest();
    expect(R"("testDouble":1234.1234)");
}

TEST_F(Nuvel, OnlyTheLatestCallIsAnsweredAndAFailureIsEmpty) {
    nuvel.GetPostList(me, [](bool, const auto&) { FAIL() << "it was replaced"; });
    // The quotes must be escaped on the way for the server to read the code and answer with a
    // detail.
    nuvel.CheckCoupon(me, "\"quoted\"", answers.Callback());
    EXPECT_THAT(answers.Await(), ElementsAre(Pair(true, HasSubstr(R"("detail":3)"))));

    // A lone 0xff byte is not valid UTF-8, and the call ends as a failure with empty text.
    nuvel.CheckCoupon(me, "\xff", answers.Callback());
    EXPECT_THAT(answers.Await(), ElementsAre(Pair(false, "")));
    online.server.FailCall(server::ServerOptions::MAKER_CALL);
    nuvel.CheckBan(me, answers.Callback());
    EXPECT_THAT(answers.Await(), ElementsAre(Pair(false, "")));
}

}  // namespace
}  // namespace brimbo::Kuv
