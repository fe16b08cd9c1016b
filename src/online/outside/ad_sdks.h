// What the game asks of the advertising networks. Events arrive on the main thread, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brimbo {

/// Networks add results over time, so expect values beyond these.
enum class AD_RESULT { FAILED, SKIPPED, FINISHED };

/// A rewarded network that keeps its placements filled by itself.
class PlacementAdSdk {
public:
    virtual ~PlacementAdSdk() = default;

    virtual void DebugMode(bool on) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(AD_RESULT)> onResult) = 0;
};

/// A rewarded network whose videos must be requested, one for each showing.
class VideoAdSdk {
public:
    struct Reward {
        bool converted = false;
        std::string description;
    };

    /// A text is the unit's id, or the error.
    struct Events {
        std::function<void(const std::string&)> loadSucceeded, loaded, loadFailed, showFailed, clicked;
        std::function<void()> shown;
        std::function<void(const Reward&)> closed;
    };

    virtual ~VideoAdSdk() = default;

    virtual void Initialize(const std::string& appId, const std::string& apiKey) = 0;
    virtual void Prepare(const std::string& unit, Events events) = 0;
    virtual void Request(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::string& rewardId, const std::string& userId) = 0;
};

/// A full-screen ad that pays nothing. It can be shown once.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class InterstitialSdk {
public:
    virtual ~InterstitialSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// The ad starts loading at once.
    virtual std::unique_ptr<Interstitial> Load(const std::string& unit) = 0;
};

}  // namespace brimbo
