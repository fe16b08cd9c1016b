// Reading the tables. The build encodes them from the XML in data/EncryData/.
#include <stdexcept>

#include "base/assets.h"
#include "base/log.h"
#include "base/text.h"
#include "foundation/enum_names.h"
#include "foundation/files/game_security.h"
#include "foundation/tables/data_manager.h"
#include "foundation/xml/plix_document.h"

namespace brimbo {
namespace {

/// Nothing when the checksum is wrong.
std::optional<PlixDocument> ReadTable(std::string_view table) {
    const std::optional<std::string> line = Assets::Read(fmt::format("EncryData/{}", table), ".txt");
    // A missing file throws, so that LoadTable can log the reason. Damage is told apart by an
    // empty result.
    if (!line) throw std::runtime_error("there is no such file");
    std::string text;
    bool damaged = false;
    // Trimming keeps the file's line end out of what is decoded.
    GameSecurity::Decoder().Converter(Text::Trim(*line), text, damaged);
    if (damaged) return std::nullopt;
    return PlixDocument(text);
}

void ReportProblem(std::string_view table, std::string_view problem) {
    Log::Error(R"(Table "{}": {})", table, problem);
}

// Add refuses a key that is already there, so the first row stays and the later one is reported
// through the exception, which LoadTable catches row by row.
template <class Key, class Row>
void AddUnique(OrderedMap<Key, Row>& table, const Key& key, const Row& row) {
    if (!table.Add(key, row)) throw std::invalid_argument(fmt::format(R"(row "{}" is there twice)", key));
}

COIN_TYPE ReadCoinType(const PlixNode& row) {
    // Everything but "coin" means gems, a missing type included.
    return row.GetAttributeText("type") == "coin" ? COIN_TYPE::DEFAULT : COIN_TYPE::SPECIAL;
}

// Reads one kind with its prices. A kind without an id is skipped silently, and one with an
// unknown id is logged; either way the caller carries on with the next.
std::optional<StaffAttributeData> ReadStaffKind(const PlixNode& kind) {
    const std::string id = kind.GetAttributeText("id");
    if (id.empty()) return std::nullopt;
    // The table's ids are matched to the enum's names in capitals, so "move_speed" finds
    // MOVE_SPEED.
    const auto type = EnumFromName<STAFF_ATTRIBUTE>(Text::ToUpper(id));
    if (!type) {
        ReportProblem("staff", fmt::format(R"(there is no kind "{}")", id));
        return std::nullopt;
    }
    StaffAttributeData data{*type, kind.GetAttributeInt("max_lv"), kind.GetAttributeFloat("up_value")};
    for (const PlixNode& price : kind.SubNodes()) {
        // Keyed by level, so a level listed twice keeps its last price.
        data._cost[price.GetAttributeInt("lv")] = {ReadCoinType(price), price.GetAttributeInt("value")};
    }
    return data;
}

}  // namespace

// Needs the instance, so Initialize creates it first. Each table fills members of its own, which
// leaves the order of the calls free.
void DataManager::Load() {
    DataManager& tables = *_instance;
    // The flag is set before any reading, so a table that failed is not tried again by a later
    // call.
    if (std::exchange(tables._init, true)) return;
    tables.LoadTable("etc", &DataManager::AddEtc);
    tables.LoadTable("control", &DataManager::AddControl);
    tables.LoadTable("item", &DataManager::AddItem);
    tables.LoadTable("upgrade", &DataManager::AddUpgrade);
    tables.LoadTable("box", &DataManager::AddBox);
    tables.LoadTable("celebration", &DataManager::AddCelebration);
    tables.LoadTable("ad", &DataManager::AddAd);
    tables.LoadTable("shop", &DataManager::AddShop);
    tables.LoadBadWords();
    tables.LoadTable("staff", &DataManager::AddStaff);
}

// Reads one table and hands each row under its root to the given method. A failure to read ends
// this table only, and the others still load.
void DataManager::LoadTable(std::string_view table, void (DataManager::*addRow)(const PlixNode&)) {
    std::optional<PlixDocument> document;
    try {
        document = ReadTable(table);
    } catch (const std::exception& error) {
        return ReportProblem(table, error.what());
    }
    if (!document) return Log::Debug("encryption data failure");

    for (const PlixNode& row : document->RootNode()->SubNodes()) {
        // The try sits inside the loop so that a bad row costs only itself. AddUnique reports a
        // repeated key with this exception type.
        try {
            (this->*addRow)(row);
        } catch (const std::invalid_argument& error) {
            ReportProblem(table, error.what());
        }
    }
}

void DataManager::LoadBadWords() {
    // A missing file counts as an empty one. Windows line ends go first: a carriage return left on
    // a word would keep it from ever matching.
    const std::string lines = Text::Replace(Assets::Read("Data/badwords", ".txt").value_or(""), "\r\n", "\n");
    // Line ends become spaces before the split, so a phrase on one line turns into separate words.
    // Empty entries do no harm, as CheckBadWords skips them.
    _badWords = Text::Split(Text::Replace(lines, "\n", " "), ' ');
}

void DataManager::AddEtc(const PlixNode& row) {
    const Etc_Data data{._name = row.GetAttributeText("name"),
                        ._max = row.GetAttributeFloat("max"),
                        ._min = row.GetAttributeFloat("min"),
                        ._value = row.GetAttributeFloat("value")};
    AddUnique(_etcData, data._name, data);
}

void DataManager::AddControl(const PlixNode& row) {
    const Control_Data data{._name = row.GetAttributeText("name"),
                            ._speed = row.GetAttributeFloat("speed"),
                            ._deceleration = row.GetAttributeFloat("deceleration"),
                            ._time = row.GetAttributeFloat("time"),
                            ._coolTime = row.GetAttributeFloat("cool_time"),
                            ._value1 = row.GetAttributeFloat("value_1"),
                            ._speedMin = row.GetAttributeFloat("speedmin"),
                            ._speedMax = row.GetAttributeFloat("speedmax"),
                            ._decMin = row.GetAttributeFloat("decmin"),
                            ._decMax = row.GetAttributeFloat("decmax"),
                            ._timeMin = row.GetAttributeFloat("timemin"),
                            ._timeMax = row.GetAttributeFloat("timemax")};
    AddUnique(_controlDic, data._name, data);
}

void DataManager::AddItem(const PlixNode& row) {
    // Read first because the id serves three times: as the map's key, in the record, and as the
    // buff's number.
    const int id = row.GetAttributeInt("id");
    const Item_Data data{._type = StringToItemType(row.GetAttributeText("type")),
                         ._buffType = IntegerToBuffType(id),
                         ._id = id,
                         ._name = row.GetAttributeText("name"),
                         ._value = row.GetAttributeInt("value"),
                         ._time = row.GetAttributeFloat("time"),
                         ._power = row.GetAttributeFloat("power"),
                         ._resource = row.GetAttributeText("resource")};
    // Must come before the push: a repeated id throws here, so it never enters the list and its
    // weight is not counted twice in the random draw.
    AddUnique(_itemData, id, data);
    _itemList.push_back(data);
}

void DataManager::AddUpgrade(const PlixNode& row) {
    const int level = row.GetAttributeInt("value");
    // Both numbers are read before either map changes, since the right side of an assignment is
    // evaluated before the subscript on its left. If a read throws, neither map is left with half
    // a row.
    const int cost = row.GetAttributeInt("cost");
    _upgradeCountDic[level] = row.GetAttributeInt("count");
    _upgradeCostDic[level] = cost;
}

void DataManager::AddBox(const PlixNode& row) {
    const Box_Data data{._id = row.GetAttributeText("type"),
                        ._cost = row.GetAttributeInt("cost"),
                        ._count = row.GetAttributeInt("count"),
                        ._start = row.GetAttributeInt("start"),
                        ._end = row.GetAttributeInt("end"),
                        ._coinStart = row.GetAttributeInt("coin_start"),
                        ._coinEnd = row.GetAttributeInt("coin_end"),
                        ._coinRate = row.GetAttributeFloat("coin_rate")};
    // A later row of the same type replaces the earlier one, with no report.
    _boxDic[data._id] = data;
}

void DataManager::AddCelebration(const PlixNode& row) {
    const CelebrationData data{._id = row.GetAttributeInt("id"),
                               ._name = row.GetAttributeText("name"),
                               ._cost = {ReadCoinType(row), row.GetAttributeInt("cost")}};
    _celebrationData[data._id] = data;
}

void DataManager::AddAd(const PlixNode& row) {
    const int index = row.GetAttributeInt("index");
    // Read early for the same reason as the cost in AddUpgrade: the reward and the time go in
    // together or not at all.
    const int time = row.GetAttributeInt("time");
    _adRewardDic[index] = row.GetAttributeInt("reward");
    _adTimeDic[index] = time;
}

void DataManager::AddShop(const PlixNode& row) {
    // Repeated ids are all kept, and GetShopDataByID returns the first. The "type" attribute is
    // used twice, as text and to choose the currency.
    _shopList.push_back({._id = row.GetAttributeInt("id"),
                         ._type = row.GetAttributeText("type"),
                         ._cost = row.GetAttributeInt("cost"),
                         ._coinType = ReadCoinType(row),
                         ._origin = row.GetAttributeInt("origin"),
                         ._value = row.GetAttributeInt("value")});
}

void DataManager::AddStaff(const PlixNode& row) {
    // The group is stored before its kinds are read, so an exception from a kind leaves it with
    // those read so far. The reference holds because nothing else is added to the list meanwhile.
    StaffData& group = _staffList.emplace_back(StaffData{row.GetAttributeText("name")});
    for (const PlixNode& kind : row.SubNodes()) {
        const std::optional<StaffAttributeData> data = ReadStaffKind(kind);
        if (!data) continue;
        group._attributeList.push_back(*data);
        // The lookup by type gets its own copy. If two groups name the same kind, each keeps its
        // version and the last one read answers here.
        _staffAttributeDic[data->_type] = *data;
    }
}

}  // namespace brimbo
