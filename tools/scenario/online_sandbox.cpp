/*
 * Connects a scenario with the two backends that the game talks to, and waits for their answers.
 * Requests are worked on outside the frames, but their answers are delivered by frames, which is
 * why there are two ways to wait. SignInAsGuest builds on them to take a new guest through the
 * start-up requests.
 */
#include "scenario/online_sandbox.h"

#include <chrono>
#include <thread>

#include "online/backend/backend_client.h"
#include "online/backend/server_link.h"
#include "scenario/frames.h"
#include "services/kuv/qv_https_object.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// As long as AwaitAnswers gives the server.
constexpr std::chrono::seconds PATIENCE{30};

// Ended is less than answered: the answers may still wait for a frame to deliver them.
bool RequestsHaveEnded() {
    return ServerLink::Backend().AllEnded() && Kuv::QvHttpsObject::Instance().AllEnded();
}

}  // namespace

SandboxOptions OnServer(const ServerAccess& server, SandboxOptions options) {
    options.settings.server = server;
    return options;
}

void SkipMakerPacing() {
    Kuv::QvHttpsObject::Instance().requestTermTime(0);
}

bool AnswersAreDue() {
    return ServerLink::Backend().Busy() || Kuv::QvHttpsObject::Instance().Busy();
}

void AwaitAnswers() {
    if (!RunUntilRealTime(std::not_fn(AnswersAreDue))) throw std::runtime_error("the server did not answer");
}

void AwaitEndedRequests() {
    using Clock = std::chrono::steady_clock;
    // No frame runs in this loop, so no callback does either. Follow it with frames to get the
    // answers.
    for (const auto end = Clock::now() + PATIENCE; !RequestsHaveEnded();) {
        if (Clock::now() >= end) throw std::runtime_error("the server did not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AwaitSuccess(std::string_view name, const std::function<void(ServerSuccessCallback)>& request) {
    // Starts as false, so a request whose callback is never called counts as failed too.
    bool succeeded = false;
    request([&succeeded](bool success) { succeeded = success; });
    AwaitAnswers();
    if (!succeeded) throw std::runtime_error(fmt::format("the {} request failed", name));
}

std::string SignInAsGuest() {
    // The account comes first, and each step is awaited before the next, so that an error names
    // the step that failed.
    AwaitSuccess("account", [](auto done) { ServerManager::Register(LOGIN_TYPE::CUSTOM, "", done); });
    AwaitSuccess("catalog", [](auto done) { ServerManager::GetCatalogItems(done, ServerManager::CATALOG_VERSION); });
    AwaitSuccess("time", ServerManager::LoadTime);
    AwaitSuccess("inventory", ServerManager::GetInventory);
    return ServerManager::UserID();
}

// The server is built before the game, which needs its address, and outlives it when both are
// destroyed.
OnlineSandbox::OnlineSandbox(const SandboxOptions& options, const std::filesystem::path& serverHome,
                             const server::BackendLimits& limits)
    : server(limits, serverHome), game(OnServer(server.Access(), options)) {
    SkipMakerPacing();
    RunFrames(1);  // the outside services start before the first frame
}

}  // namespace brimbo
