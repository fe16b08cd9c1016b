#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/shared_types.h"

// The rows of the game-data tables. Their sources in data/EncryData/ say what each value means for each row.

namespace brimbo {

struct Etc_Data {
    std::string _name;
    float _max = 0;
    float _min = 0;
    float _value = 0;

    // Rounded half to even.
    int GetIntMax() const;
    int GetIntMin() const;
    int GetIntValue() const;
};

/// The tuning of one movement or action.
struct Control_Data {
    std::string _name;
    float _speed = 0;
    float _deceleration = 0;
    float _time = 0;
    float _coolTime = 0;
    float _value1 = 0;
    float _speedMin = 0;
    float _speedMax = 0;
    float _decMin = 0;
    float _decMax = 0;
    float _timeMin = 0;
    float _timeMax = 0;
};

struct Item_Data {
    ITEM_TYPE _type = ITEM_TYPE::WEAPON;
    BUFF_TYPE _buffType = BUFF_TYPE::NONE;
    int _id = 0;
    std::string _name;      ///< A text key, and the end of the pick-up's template path.
    int _value = 0;         ///< The weight of the drop.
    float _time = 0;        ///< A buff's seconds.
    float _power = 0;       ///< A buff's factor.
    std::string _resource;  ///< The template of a weapon in hand.
};

/// Cards of one skin, or coins when the id is empty.
struct RewardData {
    std::string _skinID;
    int _count = 0;

    bool operator==(const RewardData&) const = default;
};

struct Box_Data {
    std::string _id;
    int _cost = 0;   ///< Gems.
    int _count = 0;  ///< Entries rolled.
    int _start = 0;  ///< Cards in an entry, both ends included.
    int _end = 0;
    int _coinStart = 0;  ///< Coins in an entry, in tens.
    int _coinEnd = 0;
    float _coinRate = 0;  ///< The chance that an entry is coins.

    /// Rolls the contents. While the catalogue is empty every entry is coins.
    std::vector<RewardData> MakeRandomData() const;
};

struct CostData {
    COIN_TYPE _type = COIN_TYPE::DEFAULT;
    int _value = 0;
};

struct CelebrationData {
    int _id = 0;
    std::string _name;
    CostData _cost;
};

/// A pack of currency.
struct Shop_Data {
    int _id = 0;
    std::string _type;
    int _cost = 0;                             ///< Gems.
    COIN_TYPE _coinType = COIN_TYPE::DEFAULT;  ///< What the pack gives.
    int _origin = 0;                           ///< The amount before the bonus.
    int _value = 0;                            ///< The amount given.
};

struct StaffAttributeData {
    STAFF_ATTRIBUTE _type = STAFF_ATTRIBUTE::STUN_DOWN;
    int _maxLevel = 0;
    float _upValue = 0;             ///< The effect of one level.
    std::map<int, CostData> _cost;  ///< By the level being left.
};

struct StaffData {
    std::string _name;
    std::vector<StaffAttributeData> _attributeList;
};

}  // namespace brimbo
