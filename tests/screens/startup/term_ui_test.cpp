/*
 * Serves a page from a local HTTP server and checks that the terms window shows it, and still
 * shows it after the next page answers 404.
 */
#include "screens/startup/term_ui.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "foundation/popups/popup_manager.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"
#include "scenario/user.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

TEST(TermUI, ShowsAHostedPageAndKeepsItWhenTheNextIsMissing) {
    httplib::Server site;
    site.Get("/terms", [](const auto&, auto& response) { response.body = "Play fair."; });
    // Binding comes before the thread starts, as the links need the chosen port.
    const std::string url = fmt::format("http://127.0.0.1:{}", site.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { site.listen_after_bind(); });
    SandboxOptions options;
    options.settings.device.links = {{"terms_en", url + "/terms"}, {"privacy_en", url + "/missing"}};
    const StartedSandbox game(options);
    const LogCapture log;

    const auto window = PopupManager::Open<TermUI>("Prefab/UI/TermUI");
    window->Initialize(TermUI::TERMS);
    EXPECT_TRUE(RunUntilRealTime([] { return !User::Read("Words").empty(); }));
    window->Initialize(TermUI::PRIVACY);
    EXPECT_TRUE(RunUntilRealTime([&] { return log.Has("404"); }));
    EXPECT_EQ(User::Read("Words"), "Play fair.");
    // The listener is joined on scope exit, which waits for listen_after_bind to return, so
    // without this stop the test would hang.
    site.stop();
}

}  // namespace
}  // namespace brimbo
