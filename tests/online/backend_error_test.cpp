/*
 * Runs a local HTTPS server whose routes answer 429 with different mixes of wait field and
 * Retry-After header, then checks the BackendError that BackendErrorOf makes of each answer. One
 * table drives both the routes and the requests, so a new row gets its route and its check
 * together. The server runs on a thread of its own, which has to be told to stop before the test
 * can end.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "base/file.h"
#include "online/backend/backend_wire.h"
#include "server/https/certificates.h"

namespace brimbo {
namespace {

// A limit's wait comes in the answer's field, or else in HTTP's Retry-After, in seconds; a date there reads as none.
TEST(BackendErrors, ALimitsWaitIsTheAnswersOwnOrElseRetryAfters) {
    struct Case {
        const char* path;
        std::optional<int64_t> field;
        const char* header;
        std::optional<int64_t> wait;
    };
    const Case cases[] = {{"/both", 60, "900", 60},
                          {"/header", std::nullopt, "120", 120},
                          {"/date", std::nullopt, "Wed, 21 Oct 2026 07:28:00 GMT", std::nullopt},
                          {"/none", std::nullopt, nullptr, std::nullopt}};
    const server::KeyPair identity = server::MakeServerIdentity();
    const server::KeyPair host = server::IssueHostCertificate(identity, "127.0.0.1");
    const TemporaryFolder folder;
    File::Write(folder.Path() / "host.pem", host.certificate);
    File::Write(folder.Path() / "key.pem", host.privateKey);
    httplib::SSLServer site((folder.Path() / "host.pem").c_str(), (folder.Path() / "key.pem").c_str());
    for (const Case& each : cases) {
        site.Post(each.path, [each](const auto&, auto& response) {
            response.status = 429;
            if (each.header) response.set_header("Retry-After", each.header);
            const BackendError error{BACKEND_ERROR::TOO_MANY_ATTEMPTS, "slow down", each.field};
            response.set_content(EncodeMessage(error), "application/json");
        });
    }
    // Binding comes before the listener thread starts, as the url needs the port that was picked.
    const std::string url = fmt::format("https://127.0.0.1:{}", site.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { site.listen_after_bind(); });
    HttpClient client;
    for (const Case& each : cases) {
        const BackendError error = BackendErrorOf(
            client.Send({.url = url + each.path, .body = "", .trustedCertificate = identity.certificate}));
        // EXPECT rather than ASSERT, since an early return would skip the stop below and the
        // listener's destructor would then wait for a thread that never ends.
        EXPECT_EQ(error.code, BACKEND_ERROR::TOO_MANY_ATTEMPTS) << each.path << error.message;
        EXPECT_EQ(error.retryAfterSeconds, each.wait) << each.path;
    }
    site.stop();
}

}  // namespace
}  // namespace brimbo
