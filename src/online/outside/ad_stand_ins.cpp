/*
 * Plays the advertising networks with the game's own ad panel, so that the ad flows run without a
 * real SDK. Each class keeps just enough state to answer IsReady or IsLoaded, and injected faults
 * steer it into the failure paths. Outcomes that need no panel are posted to the world, so they do
 * not arrive inside the call; the others come from the panel's callback.
 */
#include <utility>

#include "engine/scene/world.h"
#include "online/outside/outside.h"
#include "online/outside/stand_ins.h"

namespace brimbo::StandIns {
namespace {

using enum OUTSIDE_FAULT;

// With no panel installed, no ad is ever ready, whatever the faults say.
bool CanShow(OUTSIDE_FAULT unless) {
    return ThePanels().showAd && !Fails(unless);
}

class PlacementAds final : public PlacementAdSdk {
public:
    void DebugMode(bool) override {}
    void Initialize(const std::string&, bool) override { _started = true; }
    bool IsReady(const std::string&) const override { return _started && CanShow(PLACEMENT_AD_NOT_READY); }

    void Show(const std::string& placement, std::function<void(AD_RESULT)> onResult) override {
        Record("placement ads", "show " + placement);
        if (Fails(PLACEMENT_AD_SHOW) || Fails(PLACEMENT_AD_UNKNOWN_RESULT)) {
            // The value -1 lies outside the enumeration and exercises callers against results they
            // do not know. If both faults are set, the plain failure wins.
            const AD_RESULT result = Fails(PLACEMENT_AD_SHOW) ? AD_RESULT::FAILED : static_cast<AD_RESULT>(-1);
            World::Post([=] { onResult(result); });
            return;
        }
        ThePanels().showAd(true, [=](bool finished) { onResult(finished ? AD_RESULT::FINISHED : AD_RESULT::SKIPPED); });
    }

private:
    bool _started = false;
};

class VideoAds final : public VideoAdSdk {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void Prepare(const std::string&, Events events) override { _events = std::move(events); }
    bool IsReady(const std::string&) const override { return _loaded && CanShow(VIDEO_AD_NOT_READY); }

    void Request(const std::string& unit) override {
        // Before Prepare there is nobody to tell, so the request is dropped.
        if (!_events) return;
        World::Post([this, unit] {
            // Decided when the posted call runs, so a fault switched on after the request still
            // counts.
            _loaded = CanShow(VIDEO_AD_NOT_READY);
            if (!_loaded) return _events->loadFailed("no video is available");
            _events->loadSucceeded(unit);
            _events->loaded(unit);
        });
    }

    void Show(const std::string&, const std::string& rewardId, const std::string&) override {
        Record("video ads", "show");
        // Each showing uses up the loaded video, even a failed one, so the next needs a new
        // Request.
        _loaded = false;
        if (Fails(VIDEO_AD_SHOW)) return World::Post([this] { _events->showFailed("the video cannot be played"); });
        World::Post(_events->shown);
        // Closing early still reports closed, with converted false and the reward id as its
        // description.
        ThePanels().showAd(true, [this, rewardId](bool finished) { _events->closed({finished, rewardId}); });
    }

private:
    std::optional<Events> _events;
    bool _loaded = false;
};

class InterstitialPanel final : public Interstitial {
public:
    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        // Clearing the flag while testing it makes a second Show do nothing.
        if (!std::exchange(_loaded, false)) return;
        Record("interstitials", "show");
        ThePanels().showAd(false, [](bool) {});
    }

private:
    // Settled once, at construction: an ad that failed to load stays that way, and only another
    // Load can give a loaded one.
    bool _loaded = CanShow(INTERSTITIAL_LOAD);
};

class Interstitials final : public InterstitialSdk {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<Interstitial> Load(const std::string&) override { return std::make_unique<InterstitialPanel>(); }
};

}  // namespace

void AddAds(OutsideServices& services) {
    services.placementAds = std::make_unique<PlacementAds>();
    services.videoAds = std::make_unique<VideoAds>();
    services.interstitials = std::make_unique<Interstitials>();
}

}  // namespace brimbo::StandIns
