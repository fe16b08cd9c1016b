#pragma once

#include "scenario/sandbox.h"
#include "scenario/test_server.h"

namespace brimbo {

/// The options with that server in their settings.
SandboxOptions OnServer(const ServerAccess& server, SandboxOptions options = {});

/// Takes the one-second pacing off the calls to the maker's backend.
void SkipMakerPacing();

/// Whether either backend has yet to answer a request.
bool AnswersAreDue();
/// Runs frames until both backends have answered everything, including what the answers went on to ask.
/// Throws when that takes half a minute.
void AwaitAnswers();
/// Waits without running a frame until both backends' workers have ended every request sent so far, so that the frames
/// that deliver those answers are as many however slow the workers were. Throws when that takes half a minute.
void AwaitEndedRequests();
/// Makes a ServerManager request and awaits its answer. Throws, with that name, when it fails.
void AwaitSuccess(std::string_view name, const std::function<void(std::function<void(bool)>)>& request);

/// What the start-up scene does for a new guest, without the scene: the account, the catalog, the server's time and
/// the inventory. Returns the player id, and throws when a step fails.
std::string SignInAsGuest();

/// Started managers and services, a server of their own, and no pacing. Nobody is signed in yet.
struct OnlineSandbox {
    /// A game that starts again gives the home of its first server and `options.home` of its first game.
    explicit OnlineSandbox(const SandboxOptions& options = {}, const std::filesystem::path& serverHome = {},
                           const server::BackendLimits& limits = TestServer::LIMITS);

    TestServer server;
    StartedSandbox game;
};

}  // namespace brimbo
