// The profile as the backend's user-data entries. Accounts hold these texts, so their keys and shapes never change.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "foundation/profile/user_manager.h"
#include "foundation/util/json_fields.h"
#include "foundation/util/util.h"

namespace brimbo {
namespace {

using JsonFields::Flag;
using JsonFields::Int;
using JsonFields::Member;

/// A stored count, with room left to add to it.
int Tally(int stored) {
    // With a 32-bit int, a stored 2000000000 comes back as 1000000000, which leaves more than a
    // billion below the largest int, so the ordinary counting up after a load can't overflow.
    constexpr int LIMIT = 1'000'000'000;
    return std::clamp(stored, -LIMIT, LIMIT);
}

/// "celeb1" for the slot at index 0.
std::string SlotKey(std::string_view stem, size_t index) {
    return fmt::format("{}{}", stem, index + 1);
}

// Writes one line without spaces. The replace handler puts U+FFFD in place of invalid UTF-8, where
// the default handler would throw in the middle of a save.
std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keys marked false are dropped. Starting from an explicit array makes an empty map save as [] and
// not as null, which LoadNew would refuse.
template <class Key>
Json MarkedKeys(const OrderedMap<Key, bool>& marks) {
    Json keys = Json::array();
    for (const auto& [key, marked] : marks) {
        if (marked) keys.push_back(key);
    }
    return keys;
}

// Run before LoadShop assigns anything. It checks the time and the presence of all the item
// objects, not the fields inside them.
bool IsShopState(const Json& shop) {
    const Json& time = Member(shop, "time");
    const DateTime start(JsonFields::Long(time));
    // The start must lie from DateTime() up to, but not including, the first day of year 9999.
    if (!time.is_number() || start < DateTime() || start >= DateTime(9999, 1, 1)) return false;
    for (size_t slot = 0; slot < UserManager::SHOP_SKIN_COUNT; ++slot) {
        if (!Member(shop, SlotKey("item", slot)).is_object()) return false;
    }
    return true;
}

// An empty id stands for an empty slot and becomes null. Each call makes a new object, so a
// reloaded offer differs by pointer even when its id and count are the same.
std::shared_ptr<const RewardData> ReadOffer(const Json& item) {
    RewardData offer{JsonFields::String(Member(item, "id")), Int(Member(item, "cnt"))};
    return offer._skinID.empty() ? nullptr : std::make_shared<const RewardData>(std::move(offer));
}

}  // namespace

std::map<std::string, std::string> UserManager::GetKeyDic(ProfileGroups groups) {
    std::map<std::string, std::string> entries;
    if (groups.league) entries["league"] = std::to_string(_leaguePoint);
    if (groups.skin) entries.insert({{"skin1", _mySkin}, {"skin2", _aiSkin}});
    // Empty slots are written too, as "0", so that taking a celebration off is saved like putting
    // one on.
    for (size_t slot = 0; groups.celebration && slot < _celebration.size(); ++slot) {
        entries[SlotKey("celeb", slot)] = std::to_string(_celebration[slot]);
    }
    const auto isRaised = [](const auto& staff) { return staff.second > 0; };
    // With no level above 0, the entry is left out altogether and not written as an empty object.
    if (groups.staff && std::ranges::any_of(_staffDic, isRaised)) entries["staff"] = SaveStaff();
    if (groups.shop) entries["shop"] = SaveShop();
    if (groups.newIcon) entries["new"] = SaveNew();
    // The hot-time flags reset with the shop's day, and they are stored under "etc".
    if (groups.shop || groups.etc) entries["etc"] = SaveEtc();
    return entries;
}

// The order must match the fields of ProfileGroups. All seven are bool, so a swapped pair would
// still compile and save the wrong groups.
std::map<std::string, std::string> UserManager::GetKeyDic(bool league, bool skin, bool celebration, bool staff,
                                                          bool shop, bool newIcon, bool etc) {
    return GetKeyDic({league, skin, celebration, staff, shop, newIcon, etc});
}

void UserManager::SetKeyValue(std::string_view key, std::string_view value) {
    if (key == "league") _leaguePoint = Tally(Util::ToInt(value));
    if (key == "skin1") _mySkin = value;
    if (key == "skin2") _aiSkin = value;
    for (size_t slot = 0; slot < _celebration.size(); ++slot) {
        if (key == SlotKey("celeb", slot)) _celebration[slot] = Util::ToInt(value);
    }

    // Stays true for the plain keys and for unknown ones. An empty "staff" or "new" also passes
    // and leaves the current levels or marks alone, while "shop" and "etc" always go to their
    // loaders.
    bool wellFormed = true;
    if (key == "staff") wellFormed = value.empty() || LoadStaff(value);
    if (key == "shop") wellFormed = LoadShop(value);
    if (key == "new") wellFormed = value.empty() || LoadNew(value);
    if (key == "etc") wellFormed = LoadEtc(value);
    if (!wellFormed) Log::Warning(R"(Skipping the profile's malformed "{}" entry)", key);
}

std::string UserManager::SaveStaff() {
    Json staff = Json::object();
    for (const auto& [type, level] : _staffDic) {
        // Levels are stored under the name from EnumName, so changing such a name would make
        // LoadStaff skip the levels already saved under the old one.
        if (level > 0) staff[std::string(EnumName(type))] = level;
    }
    return Compact(staff);
}

bool UserManager::LoadStaff(std::string_view text) {
    const Json staff = JsonFields::Parse(text);
    if (!staff.is_object()) return false;
    for (const auto& [name, level] : staff.items()) {
        // An unknown name or a level that is not a number costs only that attribute; the rest
        // still load. Attributes that the text doesn't mention keep the level they had, since the
        // map is not cleared first.
        if (const auto type = EnumFromName<STAFF_ATTRIBUTE>(name); type && level.is_number()) {
            _staffDic[*type] = Tally(Int(level));
        } else {
            Log::Warning(R"(Skipping "{}" in the profile's "staff" entry)", name);
        }
    }
    return true;
}

std::string UserManager::SaveShop() {
    Json shop = {{"time", _shopTime.Ticks()}, {"free_gem", _shopFreeGem}};
    for (size_t slot = 0; slot < SHOP_SKIN_COUNT; ++slot) {
        // An empty slot is written as a default offer, because IsShopState refuses a text in which
        // one of the items is missing.
        const RewardData offer = _shopSkin[slot] ? *_shopSkin[slot] : RewardData();
        shop[SlotKey("item", slot)] = {{"id", offer._skinID},
                                       {"cnt", offer._count},
                                       {"se", _shopSkinSecond[slot]},
                                       {"fin", _shopSkinFinished[slot]}};
    }
    return Compact(shop);
}

bool UserManager::LoadShop(std::string_view text) {
    const Json shop = JsonFields::Parse(text);
    // Everything that can refuse the text is checked here, ahead of the first assignment, so a
    // refused entry leaves the shop as it was.
    if (!IsShopState(shop)) return false;
    _shopTime = DateTime(JsonFields::Long(Member(shop, "time")));
    _shopFreeGem = Flag(Member(shop, "free_gem"));
    for (size_t slot = 0; slot < SHOP_SKIN_COUNT; ++slot) {
        const Json& item = Member(shop, SlotKey("item", slot));
        _shopSkin[slot] = ReadOffer(item);
        _shopSkinSecond[slot] = Flag(Member(item, "se"));
        _shopSkinFinished[slot] = Flag(Member(item, "fin"));
    }
    return true;
}

std::string UserManager::SaveNew() {
    return Compact(MarkedKeys(_skinNew));
}

bool UserManager::LoadNew(std::string_view text) {
    Log::Debug("new : {}", text);
    const Json ids = JsonFields::Parse(text);
    if (!ids.is_array()) return false;
    // Cleared only once the text has proved to be an array. The stored list replaces the marks and
    // is not merged into them.
    _skinNew.Clear();
    for (const Json& id : ids) {
        // The type test comes first because get<std::string>() throws on any other kind of
        // element.
        if (id.is_string()) _skinNew[id.get<std::string>()] = true;
    }
    return true;
}

std::string UserManager::SaveEtc() {
    // Saving changes state: the stamp is kept in _sessionCode. Without a clock, the code last
    // loaded or stamped is written again.
    if (_serverClock) _sessionCode = _serverClock();
    // This becomes a JSON object because each inner list is a pair that begins with a string. One
    // entry of another shape would turn the whole into an array, which LoadEtc refuses.
    return Compact({{"no_ads", _noAds},
                    {"review", _review},
                    {"share", _shareSNS},
                    {"init_coin", _initCoin},
                    {"hot_time_1", _hotTimeReward[0]},
                    {"hot_time_2", _hotTimeReward[1]},
                    {"hot_time_3", _hotTimeReward[2]},
                    {"celeb_list", MarkedKeys(_celebrationDic)},
                    {"t_play", _totalPlayCount},
                    {"t_win", _totalWinCount},
                    {"m_point", _matchPoint},
                    {"p_result", _lastWinResult},
                    {"session_code", _sessionCode},
                    {"reserve_reward", _reserveReward}});
}

// Past the object check nothing is refused any more: the fields are overwritten one by one, and
// only the recent results can keep their old values.
bool UserManager::LoadEtc(std::string_view text) {
    const Json etc = JsonFields::Parse(text);
    if (!etc.is_object()) return false;

    _noAds = Flag(Member(etc, "no_ads"));
    _review = Flag(Member(etc, "review"));
    _shareSNS = Flag(Member(etc, "share"));
    _initCoin = Flag(Member(etc, "init_coin"));
    _reserveReward = Flag(Member(etc, "reserve_reward"));
    for (size_t i = 0; i < _hotTimeReward.size(); ++i) _hotTimeReward[i] = Flag(Member(etc, SlotKey("hot_time_", i)));
    _sessionCode = JsonFields::Long(Member(etc, "session_code"));

    _celebrationDic.Clear();
    for (const Json& id : Member(etc, "celeb_list")) {
        // Elements that are not numbers are passed over, and a repeated id counts once: [3, 3,
        // "x"] leaves just celebration 3.
        if (id.is_number()) AddCelebration(Int(id));
    }

    _totalPlayCount = Tally(Int(Member(etc, "t_play")));
    _totalWinCount = Tally(Int(Member(etc, "t_win")));
    // A stored 45 loads as 30 and a stored -2 as 0, which keeps the range that the field promises.
    _matchPoint = std::clamp(Int(Member(etc, "m_point")), 0, MAX_MATCH_POINT);
    // A missing or empty list keeps the present results. A shorter one is filled up with false: 5
    // stored flags set indices 0 to 4 and clear 5 to 19. Extra flags are ignored. The size test
    // must come before results[i], since reading past the end of a const JSON array is undefined.
    if (const Json& results = Member(etc, "p_result"); results.is_array() && !results.empty()) {
        for (size_t i = 0; i < _lastWinResult.size(); ++i) _lastWinResult[i] = i < results.size() && Flag(results[i]);
    }
    return true;
}

}  // namespace brimbo
