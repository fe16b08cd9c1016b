#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo {

struct OutsideServices;

/// The ways in which a stand-in can be made to fail.
enum class OUTSIDE_FAULT {
    PLACEMENT_AD_NOT_READY,  // the first rewarded network
    PLACEMENT_AD_SHOW,
    PLACEMENT_AD_UNKNOWN_RESULT,
    VIDEO_AD_NOT_READY,  // the second
    VIDEO_AD_SHOW,
    INTERSTITIAL_LOAD,
    ANALYTICS,
    LIVE_OPS,
    PUSH,
    SOCIAL_ERROR,
    SOCIAL_CANCEL,
    GAME_SERVICE,
    PERMISSIONS,
};

/// What takes the place of the phone's SDKs on a desktop. None of them talks to anyone; what they keep lies with the
/// player's files.
namespace StandIns {

/// The game's own windows for what a vendor would draw.
struct Panels {
    /// Calls back once: true when the ad ran to its end.
    std::function<void(bool rewarded, std::function<void(bool finished)> onClosed)> showAd;
    std::function<void(int64_t bestScore)> showLeaderboard;
};

/// Without panels no ad is ever ready.
Panels& ThePanels();

void Fail(OUTSIDE_FAULT fault, bool failing = true);
bool Fails(OUTSIDE_FAULT fault);

/// Adds "service: event" to the debug log and to outside.log, which stays under a quarter of a megabyte.
void Record(std::string_view service, std::string_view event);

/// The text kept under that name, or an empty one.
std::string Recall(const std::string& name);
/// False when it could not be stored.
bool Remember(const std::string& name, const std::string& text);
/// A random text that is made on first use. Nothing when it cannot be stored, or an account made with it would be lost.
std::optional<std::string> KeptSecret(const std::string& name);

void AddAds(OutsideServices& services);
void AddMarketing(OutsideServices& services);
void AddSignIns(OutsideServices& services);
void AddAndroidPlugin(OutsideServices& services);

}  // namespace StandIns
}  // namespace brimbo
