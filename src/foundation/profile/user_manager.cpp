// The profile's rules. Its stored form is in user_manager_storage.cpp.
#include "foundation/profile/user_manager.h"

#include <algorithm>

#include "base/random.h"
#include "foundation/tables/data_manager.h"

namespace brimbo {
namespace {

/// Until then a player counts as a beginner, whatever the results.
constexpr int PLACEMENT_MATCHES = 10;
/// A beginner with at most this many wins in this many latest matches is given an AI opponent.
constexpr int SLUMP_WINS = 1;
constexpr int SLUMP_MATCHES = 5;

int CountWins(std::span<const bool> results) {
    return static_cast<int>(std::ranges::count(results, true));
}

// True only at the exact point where a league begins, not for the points above it.
bool OpensLeague(int matchPoint) {
    return matchPoint == UserManager::HIGH_LEAGUE_POINT || matchPoint == UserManager::BEST_LEAGUE_POINT;
}

/// Takes the offer's skin out of `skins`.
std::shared_ptr<const RewardData> DrawOffer(std::vector<std::string>& skins, const Etc_Data& cards) {
    // Null tells the callers that no skin is left, and they mark the slot as finished.
    if (skins.empty()) return nullptr;
    const auto skin = skins.begin() + Random::Range(0, static_cast<int>(skins.size()));
    // Range leaves out its upper end, as the draw of the index above relies on. The + 1 therefore
    // lets _max itself come up: 2 and 4 give 2, 3 or 4 cards.
    RewardData offer{*skin, Random::Range(static_cast<int>(cards._min), static_cast<int>(cards._max) + 1)};
    // Erased only after the offer is built from it, since this ends the iterator. With the skin
    // gone from the list, the next slot cannot draw it again.
    skins.erase(skin);
    return std::make_shared<const RewardData>(std::move(offer));
}

// The tables must know the skin and the player must have an entry for it; either one alone is not
// enough.
bool IsPlayable(const std::string& skin) {
    return DataManager::GetSkinData().Contains(skin) && UserManager::GetUserSkinData(skin);
}

// Replaces just the offers whose skin the tables no longer hold. The skins on offer leave the
// spare list first, so that a new draw does not repeat one that stays; empty slots stay empty.
void RedrawUnknownOffers() {
    std::vector<std::string> spare = DataManager::GetSkinIDs();
    for (const auto& offer : UserManager::_shopSkin) {
        if (offer) std::erase(spare, offer->_skinID);
    }
    for (int slot = 0; slot < UserManager::SHOP_SKIN_COUNT; ++slot) {
        auto& offer = UserManager::_shopSkin[slot];
        if (!offer || DataManager::GetSkinData().Contains(offer->_skinID)) continue;
        offer = DrawOffer(spare, DataManager::GetEtcData("shop_card_count"));
        if (!offer) UserManager::_shopSkinFinished[slot] = true;
    }
}

}  // namespace

void UserManager::Initialize() {
    // Only a newly adopted or created instance is cleared, so calling this again keeps the
    // profile.
    if (AdoptOrCreate("UserManager")) Clear();
}

void UserManager::Clear() {
    _nickname.clear();
    _coinDic = {{COIN_TYPE::DEFAULT, 0}, {COIN_TYPE::SPECIAL, 0}};
    _readyCoin = _leaguePoint = _matchPoint = 0;
    _skinDic.clear();
    _mySkin = DEFAULT_MY_SKIN;
    _aiSkin = DEFAULT_AI_SKIN;
    _celebrationDic = {{DEFAULT_CELEBRATION, true}};
    _celebration = {DEFAULT_CELEBRATION};
    _staffDic.Clear();

    _shopSkin = {};
    _shopSkinSecond = _shopSkinFinished = {};
    _shopTime = DateTime(2011, 5, 1);
    ResetHotTime();
    _shopFreeGem = _noAds = _review = _shareSNS = _reserveReward = _initCoin = false;
}

int UserManager::GetCoin(COIN_TYPE type) {
    const int* balance = _coinDic.Find(type);
    return balance ? *balance : 0;
}

// The pointer leads into _skinDic itself: a change through it changes the profile, and Clear
// leaves it dangling. Null means that the player has no entry for the skin.
UserSkinData* UserManager::GetUserSkinData(std::string_view id) {
    const auto skin = _skinDic.find(id);
    return skin == _skinDic.end() ? nullptr : &skin->second;
}

void UserManager::SetUserSkinCount(const std::string& id, int count) {
    // An entry that exists keeps its other fields and only its count changes; a missing one is
    // made first.
    _skinDic.try_emplace(id, UserSkinData{id}).first->second._count = count;
}

int UserManager::GetStaffLevel(STAFF_ATTRIBUTE type) {
    const int* level = _staffDic.Find(type);
    return level ? *level : 0;
}

bool UserManager::IsMountedCelebration(int id) {
    return std::ranges::find(_celebration, id) != _celebration.end();
}

void UserManager::ResetShopSkin() {
    std::vector<std::string> skins = DataManager::GetSkinIDs();
    const Etc_Data& cards = DataManager::GetEtcData("shop_card_count");
    for (int slot = 0; slot < SHOP_SKIN_COUNT; ++slot) {
        _shopSkin[slot] = DrawOffer(skins, cards);
        _shopSkinSecond[slot] = false;
        // When there are fewer skins than slots, the last draws come back null. Those slots count
        // as finished, so HasShopNew does not report them.
        _shopSkinFinished[slot] = !_shopSkin[slot];
    }
    _shopFreeGem = false;
}

// Needs the tables and the profile in place: against an empty skin table both skins would fall
// back to the defaults and each offer would count as unknown.
void UserManager::ReplaceUnknownChoices() {
    if (!IsPlayable(_mySkin)) _mySkin = DEFAULT_MY_SKIN;
    if (!IsPlayable(_aiSkin)) _aiSkin = DEFAULT_AI_SKIN;
    RedrawUnknownOffers();
    for (int& id : _celebration) {
        // The place is kept and only its id changes, so the other celebrations stay where they
        // are.
        if (!DataManager::GetCelebration().Contains(id)) id = 0;
    }
}

bool UserManager::HasSkinNew() {
    return std::ranges::any_of(_skinNew, [](const auto& mark) { return mark.second; });
}

bool UserManager::HasSkinUpgrade() {
    return std::ranges::any_of(_skinDic, [](const auto& skin) { return skin.second.HasCardsForUpgrade(); });
}

bool UserManager::HasShopNew() {
    // The last offer is a perk of playing without ads.
    const auto offers = std::span(_shopSkinFinished).first(_noAds ? SHOP_SKIN_COUNT : SHOP_SKIN_COUNT - 1);
    return std::ranges::find(offers, false) != offers.end();
}

int UserManager::AddGameResult(bool win, int point, int match) {
    ++_totalPlayCount;
    if (win) ++_totalWinCount;
    // The oldest result drops out at the front and the newest goes to the back. GetMatchingAI
    // depends on this order when it takes the last results.
    std::shift_left(_lastWinResult.begin(), _lastWinResult.end(), 1);
    _lastWinResult.back() = win;

    _leaguePoint += point;
    _matchPoint = std::clamp(_matchPoint + match, 0, MAX_MATCH_POINT);
    if (match > 0 && OpensLeague(_matchPoint)) _leagueUp = true;
    // The point has already been lowered, so the + 1 looks at the one above it: a fall from a
    // league's first point P to P - 1 sets the mark, as P - 1 + 1 is P.
    if (match < 0 && OpensLeague(_matchPoint + 1)) _leagueDown = true;
    return point;
}

MATCH_LEVEL UserManager::GetMatchingLevel() {
    if (_currentMatchLeague == MATCH_LEAGUE::HIGH) return MATCH_LEVEL::HIGH;
    if (_currentMatchLeague == MATCH_LEAGUE::BEST) return MATCH_LEVEL::BEST;
    // Doubling the wins avoids a rounded half: of ten results, five wins pass with 10 >= 10, and
    // four fail with 8.
    const bool winsHalf = 2 * CountWins(_lastWinResult) >= std::ssize(_lastWinResult);
    // Both conditions must hold, so after nine matches a player is still LOW, even with nine wins.
    return _totalPlayCount >= PLACEMENT_MATCHES && winsHalf ? MATCH_LEVEL::MIDDLE : MATCH_LEVEL::LOW;
}

bool UserManager::GetMatchingAI() {
    if (GetMatchingLevel() != MATCH_LEVEL::LOW) return false;
    // The very first match gets an AI opponent whatever the results hold. Later, one win in the
    // latest five still does, and two do not.
    return _totalPlayCount == 0 || CountWins(std::span(_lastWinResult).last(SLUMP_MATCHES)) <= SLUMP_WINS;
}

}  // namespace brimbo
