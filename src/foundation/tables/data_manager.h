#pragma once

#include <span>

#include "base/ordered_map.h"
#include "foundation/manager.h"
#include "foundation/tables/records.h"
#include "foundation/tables/skin_data.h"

namespace brimbo {

class PlixNode;

/// The game's tuning and catalogue data. The tables never change once loaded, so pointers to their rows stay good;
/// look a row up once rather than every frame. A lookup that finds nothing gives null, or -1 for a number.
class DataManager : public Manager<DataManager> {
public:
    static void Initialize();
    /// Reads every table, the first time only. A damaged table or a bad row is logged and left out.
    static void Load();

    /// The row must exist: raises std::out_of_range, naming it, otherwise.
    static const Etc_Data& GetEtcData(std::string_view name);
    static const Control_Data* GetControlData(std::string_view name);

    static const OrderedMap<int, Item_Data>& GetItemData() { return Tables()._itemData; }
    static const Item_Data* GetItemDataByID(int id);
    static const Item_Data* GetItemDataByName(std::string_view name);
    /// Drawn by the items' weights.
    static const Item_Data* GetRandomItemData();
    /// An index drawn by weight; 0 when nothing has any.
    static int RandomCalculator(std::span<const int> weights);
    static ITEM_TYPE StringToItemType(std::string_view text);
    static BUFF_TYPE IntegerToBuffType(int id);

    /// The cards that take a skin from this level to the next; -1 at the top level.
    static int GetUpgradeCount(int currentLevel);
    /// The coins for the same step.
    static int GetUpgradeCost(int currentLevel);

    static const Box_Data* GetBoxData(std::string_view type);
    static const Shop_Data* GetShopDataByID(int id);
    static int GetAdReward(int index);
    static int GetAdTime(int index);

    static const OrderedMap<int, CelebrationData>& GetCelebration();
    static const CelebrationData* GetCelebration(int id);
    static const CostData* GetCelebrationCost(int id);

    static const std::vector<StaffData>& GetStaffList();
    static const OrderedMap<STAFF_ATTRIBUTE, StaffAttributeData>& GetStaffAttributeDic();
    static const StaffAttributeData* GetStaffAttributeData(STAFF_ATTRIBUTE type);

    /// The skin catalogue, in the backend's order. It is empty until sign-in fills it, and a new id moves its records.
    static const OrderedMap<std::string, Skin_Data>& GetSkinData();
    /// Logs an error for an id that is not in the catalogue.
    static const Skin_Data* GetSkinData(std::string_view id);
    static std::vector<std::string> GetSkinIDs();
    /// Replaces an earlier record of the same id.
    static void AddSkinData(Skin_Data data);

    /// A word and a number that grows with the clock, 17 characters at most.
    static std::string GetRandomNickname();
    /// Whether the text holds a forbidden word, in exactly that case.
    static bool CheckBadWords(std::string_view text);

private:
    /// The instance, or empty tables while there is none.
    static const DataManager& Tables();

    void LoadTable(std::string_view table, void (DataManager::*addRow)(const PlixNode&));
    void LoadBadWords();
    void AddEtc(const PlixNode& row);
    void AddControl(const PlixNode& row);
    void AddItem(const PlixNode& row);
    void AddUpgrade(const PlixNode& row);
    void AddBox(const PlixNode& row);
    void AddCelebration(const PlixNode& row);
    void AddAd(const PlixNode& row);
    void AddShop(const PlixNode& row);
    void AddStaff(const PlixNode& row);

    OrderedMap<std::string, Skin_Data> _skinData;
    OrderedMap<int, Item_Data> _itemData;
    std::vector<Item_Data> _itemList;  ///< In table order.
    OrderedMap<std::string, Control_Data> _controlDic;
    std::vector<Shop_Data> _shopList;
    OrderedMap<std::string, Etc_Data> _etcData;
    OrderedMap<int, int> _upgradeCountDic;
    OrderedMap<int, int> _upgradeCostDic;
    OrderedMap<int, CelebrationData> _celebrationData;
    OrderedMap<std::string, Box_Data> _boxDic;
    OrderedMap<int, int> _adRewardDic;
    OrderedMap<int, int> _adTimeDic;
    std::vector<StaffData> _staffList;
    OrderedMap<STAFF_ATTRIBUTE, StaffAttributeData> _staffAttributeDic;
    std::vector<std::string> _badWords;
    bool _init = false;
};

}  // namespace brimbo
