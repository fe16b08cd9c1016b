/*
 * Plays the social network and the game service on a desktop, with kept secrets standing for
 * accounts. Signing in posts a task that checks the faults, fetches the secret and then tells the
 * handler, so the token or user id is already set when the handler runs. Signing out clears only
 * the copy in memory, and the next sign-in finds the same identity in storage.
 */
#include "base/text.h"
#include "engine/scene/world.h"
#include "online/outside/outside.h"
#include "online/outside/stand_ins.h"

namespace brimbo::StandIns {
namespace {

constexpr const char* BEST_SCORE_FILE = "best-score";

class LocalSocial final : public SocialSdk {
public:
    void Initialize(std::function<void()> onComplete, std::function<void(bool)>) override {
        // Set at once, so IsInitialized is already true before `onComplete` runs.
        _initialized = true;
        World::Post(std::move(onComplete));
    }
    bool IsInitialized() const override { return _initialized; }

    void LogIn(ResultHandler onResult) override {
        // `onResult` must hold a function, as it is called unchecked; Share accepts an empty one.
        World::Post([this, onResult] { onResult(TryLogIn()); });
    }
    void LogOut() override { _token.reset(); }
    std::optional<std::string> AccessToken() const override { return _token; }

    void Share(const Post& post, ResultHandler onResult) override {
        Record("social", "shared " + post.linkName + " " + post.link);
        if (onResult) World::Post([onResult] { onResult(Fault().value_or(Result{.raw = "shared"})); });
    }

private:
    static std::optional<Result> Fault() {
        // The error wins when both social faults are on.
        if (Fails(OUTSIDE_FAULT::SOCIAL_ERROR)) return Result{.error = "the network is not available"};
        if (Fails(OUTSIDE_FAULT::SOCIAL_CANCEL)) return Result{.cancelled = true};
        return std::nullopt;
    }

    Result TryLogIn() {
        // Returning here leaves `_token` alone, so a fault during a repeated log-in does not log
        // the player out.
        if (const auto fault = Fault()) return *fault;
        // KeptSecret gives nothing when the secret cannot be stored or read. That clears any
        // earlier token, and the result is an error.
        _token = KeptSecret("social.secret");
        return _token ? Result{.raw = *_token} : Result{.error = "the sign-in could not be saved"};
    }

    bool _initialized = false;
    std::optional<std::string> _token;
};

class LocalGameService final : public GameServiceSdk {
public:
    void Activate(bool) override {}

    void Authenticate(std::function<void(bool)> onResult) override {
        World::Post([this, onResult] {
            // Unlike a social log-in, a failed attempt here also clears the user who was signed
            // in.
            _user = Fails(OUTSIDE_FAULT::GAME_SERVICE) ? std::nullopt : KeptSecret("game-service.secret");
            onResult(_user.has_value());
        });
    }
    void SignOut() override { _user.reset(); }
    std::optional<std::string> UserId() const override { return _user; }

    void ReportScore(const std::string&, int64_t score) override {
        // One best score serves every leaderboard. With 120 kept, 90 changes nothing and 150
        // replaces it; with nothing kept, a score must be above 0 to be stored.
        if (score > BestScore()) Remember(BEST_SCORE_FILE, std::to_string(score));
    }
    void ShowLeaderboard() override {
        if (ThePanels().showLeaderboard) ThePanels().showLeaderboard(BestScore());
    }

private:
    // Text that does not parse as a number counts as 0.
    static int64_t BestScore() { return Text::Parse<int64_t>(Recall(BEST_SCORE_FILE)).value_or(0); }

    std::optional<std::string> _user;
};

}  // namespace

void AddSignIns(OutsideServices& services) {
    services.social = std::make_unique<LocalSocial>();
    services.gameService = std::make_unique<LocalGameService>();
}

}  // namespace brimbo::StandIns
