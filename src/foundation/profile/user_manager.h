#pragma once

#include <array>
#include <map>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "foundation/manager.h"
#include "foundation/profile/user_skin_data.h"
#include "foundation/tables/records.h"

namespace brimbo {

/// Which of the profile's entries to save: `GetKeyDic({.league = true, .etc = true})`. "shop" brings "etc" along.
struct ProfileGroups {
    bool league = false;
    bool skin = false;
    bool celebration = false;
    bool staff = false;
    bool shop = false;
    bool newIcon = false;
    bool etc = false;
};

inline constexpr ProfileGroups WHOLE_PROFILE{true, true, true, true, true, true, true};

/// The player's profile, in memory only. Sign-in fills it from the backend, the screens change it, and whoever changes
/// it saves its group. Balances and card counts change only through the backend's answers.
class UserManager : public Manager<UserManager> {
public:
    static constexpr int SHOP_SKIN_COUNT = 4;
    static constexpr int MAX_MATCH_POINT = 30;
    /// The match points that open the second and the third league.
    static constexpr int HIGH_LEAGUE_POINT = 3;
    static constexpr int BEST_LEAGUE_POINT = 18;
    static constexpr std::string_view DEFAULT_MY_SKIN = "shootdoll";
    static constexpr std::string_view DEFAULT_AI_SKIN = "brownie";
    static constexpr int DEFAULT_CELEBRATION = 1;

    static void Initialize();
    /// A new player's profile. The play history, the "new" marks and the match being entered stay.
    static void Clear();

    static const std::string& GetNickName() { return _nickname; }
    static void SetNickName(std::string nickname) { _nickname = std::move(nickname); }
    static int GetCoin(COIN_TYPE type);
    static void SetCoin(COIN_TYPE type, int value) { _coinDic[type] = value; }

    static const std::string& MySkinID() { return _mySkin; }
    static void MySkinID(std::string id) { _mySkin = std::move(id); }
    static const std::string& AISkinID() { return _aiSkin; }
    static void AISkinID(std::string id) { _aiSkin = std::move(id); }
    /// Null for a skin that is not owned. The record stays in place until the owned skins are cleared.
    static UserSkinData* GetUserSkinData(std::string_view id);
    static void AddUserSkinData(const UserSkinData& data) { _skinDic[data._id] = data; }
    /// A skin that is not owned becomes owned, at level 1.
    static void SetUserSkinCount(const std::string& id, int count);
    static void ClearUserSkinAll() { _skinDic.clear(); }

    static int GetStaffLevel(STAFF_ATTRIBUTE type);
    static void UpStaffLevel(STAFF_ATTRIBUTE type) { ++_staffDic[type]; }
    /// To take back a level that the backend did not take.
    static void SetStaffLevel(STAFF_ATTRIBUTE type, int level) { _staffDic[type] = level; }

    static void AddCelebration(int id) { _celebrationDic[id] = true; }
    static void RemoveCelebration(int id) { _celebrationDic.Remove(id); }
    static bool HasCelebration(int id) { return _celebrationDic.Contains(id); }
    static bool IsMountedCelebration(int id);

    static void ResetHotTime() { _hotTimeReward = {}; }
    /// Draws the day's offers, each of another skin. A slot for which no skin is left is empty and finished.
    static void ResetShopSkin();
    /// For once the catalogue and the inventory are in: a mounted skin that is unknown or not owned becomes the
    /// default, an offer of an unknown skin is drawn again, and the slot of an unknown celebration is emptied.
    static void ReplaceUnknownChoices();

    // The lobby's badges.
    static bool HasSkinNew();
    static bool HasSkinUpgrade();
    static bool HasShopNew();

    /// Books a league match with its league points and match points, and returns `point`.
    static int AddGameResult(bool win, int point, int match);
    static MATCH_LEVEL GetMatchingLevel();
    /// Whether a beginner should go straight to a match against the AI.
    static bool GetMatchingAI();
    /// Whether matchmaking may fall back to the AI.
    static bool GetEnableAI() { return _currentMatchLeague == MATCH_LEAGUE::NORMAL; }

    /// False while a match runs; a lobby that finds it false reports a lost connection.
    static bool Close() { return _close; }
    static void Close(bool close) { _close = close; }
    static bool AiGame() { return aiGame; }
    static void AiGame(bool againstAi) { aiGame = againstAi; }

    /// The backend's user-data entries for those groups.
    static std::map<std::string, std::string> GetKeyDic(ProfileGroups groups);
    static std::map<std::string, std::string> GetKeyDic(bool league, bool skin, bool celebration, bool staff, bool shop,
                                                        bool newIcon, bool etc);
    /// Applies one entry. An unknown key is ignored; a malformed value is logged and changes nothing.
    static void SetKeyValue(std::string_view key, std::string_view value);
    static std::string SaveEtc();
    /// False, with no change, when the text is not a JSON object.
    static bool LoadEtc(std::string_view text);

    /// The server's time in seconds, with which each "etc" save is stamped. The application connects it.
    static void ServerClock(std::function<int64_t()> clock) { _serverClock = std::move(clock); }

    // What the screens read and write directly.

    static inline int _leaguePoint = 0;
    static inline int _matchPoint = 0;     ///< 0 to MAX_MATCH_POINT.
    static inline bool _leagueUp = false;  ///< The lobby shows the change of league and clears these two.
    static inline bool _leagueDown = false;
    static inline int _totalPlayCount = 0;
    static inline int _totalWinCount = 0;

    static inline std::array<int, 4> _celebration{};  ///< The mounted ids; 0 is an empty slot.
    static inline OrderedMap<std::string, bool> _skinNew;
    /// The "new" marks changed since they were last saved.
    static inline bool _skinNewChanged = false;

    /// Null while a slot is empty. Each draw makes new objects, so a cell can tell that its offer was replaced.
    static inline std::array<std::shared_ptr<const RewardData>, SHOP_SKIN_COUNT> _shopSkin;
    static inline std::array<bool, SHOP_SKIN_COUNT> _shopSkinSecond{};    ///< Bought once.
    static inline std::array<bool, SHOP_SKIN_COUNT> _shopSkinFinished{};  ///< Bought twice, and so used up.
    static inline bool _shopFreeGem = false;                              ///< Taken today.
    static inline DateTime _shopTime;                                     ///< The start of the shop's day.
    static inline std::array<bool, 3> _hotTimeReward{};                   ///< Taken today.

    static inline int _readyCoin = 0;  ///< Earned in the lobby and not yet banked.
    static inline bool _noAds = false;
    // What happens once in an account's life.
    static inline bool _review = false;
    static inline bool _shareSNS = false;
    static inline bool _reserveReward = false;
    static inline bool _initCoin = false;

    // The match being entered.
    static inline MATCH_LEAGUE _currentMatchLeague = MATCH_LEAGUE::NORMAL;
    static inline bool _isFriendMode = false;
    static inline const Etc_Data* _matchFee = nullptr;  ///< Null for a friend match.
    static inline bool _matchAds = false;               ///< A video was watched in place of the fee.

private:
    static std::string SaveStaff();
    static std::string SaveShop();
    static std::string SaveNew();
    static bool LoadStaff(std::string_view text);
    static bool LoadShop(std::string_view text);
    static bool LoadNew(std::string_view text);

    static inline std::string _nickname;
    static inline OrderedMap<COIN_TYPE, int> _coinDic;
    static inline std::map<std::string, UserSkinData, std::less<>> _skinDic;
    static inline OrderedMap<int, bool> _celebrationDic;
    static inline std::string _mySkin;
    static inline std::string _aiSkin;
    static inline OrderedMap<STAFF_ATTRIBUTE, int> _staffDic;
    static inline std::array<bool, 20> _lastWinResult{};  ///< Oldest first.
    static inline bool _close = true;
    static inline bool aiGame = false;
    static inline int64_t _sessionCode = 0;
    static inline std::function<int64_t()> _serverClock;
};

}  // namespace brimbo
