// What the game asks of the social network and the platform's game service. Answers arrive on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brimbo {

class SocialSdk {
public:
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string raw;  // may hold the token: never log it
    };
    using ResultHandler = std::function<void(const std::optional<Result>&)>;

    struct Post {
        std::string link;
        std::string linkName;
        std::string recipient;
        std::string caption;
        std::string description;
    };

    virtual ~SocialSdk() = default;

    /// `onGameShown` hears when the network's own screens cover the game, and when they go.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool shown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;

    /// With the default read permissions.
    virtual void LogIn(ResultHandler onResult) = 0;
    virtual void LogOut() = 0;
    /// There is one exactly while the player is logged in.
    virtual std::optional<std::string> AccessToken() const = 0;

    virtual void Share(const Post& post, ResultHandler onResult) = 0;
};

class GameServiceSdk {
public:
    virtual ~GameServiceSdk() = default;

    /// Starts the service with its default settings, as the system's social platform.
    virtual void Activate(bool debugLog) = 0;

    virtual void Authenticate(std::function<void(bool success)> onResult) = 0;
    virtual void SignOut() = 0;
    /// There is one exactly while the player is signed in.
    virtual std::optional<std::string> UserId() const = 0;

    virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace brimbo
