// The lookups. Reading the tables is in data_manager_load.cpp.
#include "foundation/tables/data_manager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"

namespace brimbo {
namespace {

// Room for eight letters, a space and eight hex digits, the most a 32-bit number needs: 8 + 1 + 8
// = 17.
constexpr size_t MAX_NICKNAME_LENGTH = 17;
constexpr auto NICKNAME_WORDS = std::to_array<std::string_view>(
    {"Seoul",      "Manchester", "Washington", "London",  "Munchen", "Paris",     "Barcelona", "Madrid",
     "Helsinki",   "Brasilia",   "Berlin",     "Beijing", "Tokyo",   "New york",  "Roma",      "Hanoi",
     "PyoungYang", "Nairobi",    "Moscow",     "Jakarta", "Jaguar",  "Tiger",     "Lion",      "Dragon",
     "Eagle",      "Bear",       "Punch",      "Panda",   "Snake",   "Hurricane", "Dolphin",   "Rocket",
     "Piston",     "Thunder",    "Wizard",     "Sun",     "Giant",   "Star",      "Moon"});

int NumberOrNone(const OrderedMap<int, int>& table, int key) {
    const int* number = table.Find(key);
    return number ? *number : -1;
}

}  // namespace

void DataManager::Initialize() {
    // The instance must be in place first, because Load writes straight into it.
    AdoptOrCreate("DataManager");
    Load();
}

const DataManager& DataManager::Tables() {
    // A static object, so the references that the lookups hand out stay valid after the call even
    // when there is no instance.
    static const DataManager NONE;
    return _instance ? *_instance : NONE;
}

const Etc_Data& DataManager::GetEtcData(std::string_view name) {
    if (const Etc_Data* row = Tables()._etcData.Find(name)) return *row;
    throw std::out_of_range(fmt::format(R"(Table "etc" has no row "{}")", name));
}

const Control_Data* DataManager::GetControlData(std::string_view name) {
    return Tables()._controlDic.Find(name);
}

const Item_Data* DataManager::GetItemDataByID(int id) {
    return Tables()._itemData.Find(id);
}

const Item_Data* DataManager::GetItemDataByName(std::string_view name) {
    const std::vector<Item_Data>& items = Tables()._itemList;
    // Searches in table order, so the first of two equal names wins. The result points into the
    // list, while GetItemDataByID points into the map: compare items by id, not by address.
    const auto item = std::ranges::find(items, name, &Item_Data::_name);
    return item == items.end() ? nullptr : &*item;
}

const Item_Data* DataManager::GetRandomItemData() {
    const std::vector<Item_Data>& items = Tables()._itemList;
    if (items.empty()) return nullptr;
    std::vector<int> weights(items.size());
    std::ranges::transform(items, weights.begin(), &Item_Data::_value);
    return &items[RandomCalculator(weights)];
}

// The draw is below the total, and the first running sum to exceed it decides. With weights 10, 30
// and 60, a draw of 9 gives index 0, and a draw of 10 gives index 1 because 10 is not above 10 but
// 40 is. An entry of weight 0 never raises the sum, so it is not picked.
int DataManager::RandomCalculator(std::span<const int> weights) {
    const int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > draw) return static_cast<int>(i);
    }
    return 0;
}

ITEM_TYPE DataManager::StringToItemType(std::string_view text) {
    // Any text other than "buff" counts as a weapon, an empty one included.
    return text == "buff" ? ITEM_TYPE::BUFF : ITEM_TYPE::WEAPON;
}

BUFF_TYPE DataManager::IntegerToBuffType(int id) {
    const auto buff = static_cast<BUFF_TYPE>(id);
    // Relies on the buff numbers being consecutive: 2003 is a buff, while 2005 gives NONE. A buff
    // added after POWER_PUNCH needs a new upper bound here.
    return buff >= BUFF_TYPE::SPEED_UP && buff <= BUFF_TYPE::POWER_PUNCH ? buff : BUFF_TYPE::NONE;
}

int DataManager::GetUpgradeCount(int currentLevel) {
    return NumberOrNone(Tables()._upgradeCountDic, currentLevel);
}

int DataManager::GetUpgradeCost(int currentLevel) {
    return NumberOrNone(Tables()._upgradeCostDic, currentLevel);
}

const Box_Data* DataManager::GetBoxData(std::string_view type) {
    return Tables()._boxDic.Find(type);
}

const Shop_Data* DataManager::GetShopDataByID(int id) {
    const std::vector<Shop_Data>& packs = Tables()._shopList;
    const auto pack = std::ranges::find(packs, id, &Shop_Data::_id);
    return pack == packs.end() ? nullptr : &*pack;
}

int DataManager::GetAdReward(int index) {
    return NumberOrNone(Tables()._adRewardDic, index);
}

int DataManager::GetAdTime(int index) {
    return NumberOrNone(Tables()._adTimeDic, index);
}

const OrderedMap<int, CelebrationData>& DataManager::GetCelebration() {
    return Tables()._celebrationData;
}

const CelebrationData* DataManager::GetCelebration(int id) {
    return GetCelebration().Find(id);
}

const CostData* DataManager::GetCelebrationCost(int id) {
    const CelebrationData* celebration = GetCelebration(id);
    // Points inside the celebration's own row, so it lives as long as that row.
    return celebration ? &celebration->_cost : nullptr;
}

const std::vector<StaffData>& DataManager::GetStaffList() {
    return Tables()._staffList;
}

const OrderedMap<STAFF_ATTRIBUTE, StaffAttributeData>& DataManager::GetStaffAttributeDic() {
    return Tables()._staffAttributeDic;
}

const StaffAttributeData* DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE type) {
    return GetStaffAttributeDic().Find(type);
}

const OrderedMap<std::string, Skin_Data>& DataManager::GetSkinData() {
    return Tables()._skinData;
}

const Skin_Data* DataManager::GetSkinData(std::string_view id) {
    const Skin_Data* skin = GetSkinData().Find(id);
    if (!skin) Log::Error("This ID is not Contain key in skin data : {}", id);
    return skin;
}

std::vector<std::string> DataManager::GetSkinIDs() {
    std::vector<std::string> ids;
    for (const auto& [id, skin] : GetSkinData()) ids.push_back(id);
    return ids;
}

void DataManager::AddSkinData(Skin_Data data) {
    // Needs the instance, unlike the lookups, which fall back on empty tables. The id is read
    // here, before the next statement moves the record away. A known id is overwritten in place,
    // so pointers to that record see the new data.
    Skin_Data& record = _instance->_skinData[data._id];
    record = std::move(data);
}

std::string DataManager::GetRandomNickname() {
    const DateTime epoch(2019, 1, 18);
    // Seconds since the epoch above, taken once so that every attempt below uses the same number.
    const auto number = static_cast<uint32_t>((DateTime::UtcNow().Ticks() - epoch.Ticks()) / TICKS_PER_SECOND);
    std::string nickname;
    do {
        const std::string_view word = NICKNAME_WORDS[Random::Range(0, static_cast<int>(NICKNAME_WORDS.size()))];
        // After 100,000,000 seconds the number reads 5f5e100: "Tiger 5f5e100" has 13 characters
        // and is kept, while "Manchester 5f5e100" has 18 and is drawn again. The loop can end
        // because the shorter words fit even with eight digits.
        nickname = fmt::format("{0} {1:x}", word, number);
    } while (nickname.size() > MAX_NICKNAME_LENGTH);
    return nickname;
}

bool DataManager::CheckBadWords(std::string_view text) {
    return std::ranges::any_of(Tables()._badWords, [text](const std::string& word) {
        // An empty word would be found in every text, hence the first test. The match may lie
        // inside a longer word, so "con" would forbid "second".
        const bool found = !word.empty() && text.find(word) != text.npos;
        if (found) Log::Debug("find!!! : {}", word);
        return found;
    });
}

}  // namespace brimbo
