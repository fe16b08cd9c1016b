/*
 * Draws each stat as a number, a bar scaled to its share of a full one, and a mark for growth. One
 * row index picks the entry in all three lists, so they must be in the same order.
 */
#include "screens/skins/stat_sheet.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/tables/skin_data.h"

namespace brimbo {
namespace {

constexpr size_t SKILL_POINTS_ROW = 4;
constexpr int FULL_SKILL_POINTS_BAR = 200;

}  // namespace

void StatSheet::Describe(Schema& schema) {
    schema.Field("stats", &StatSheet::_stats)
        .Field("bars", &StatSheet::_bars)
        .Field("upStatsIcon", &StatSheet::_upStatsIcon);
}

void StatSheet::Show(const Skin_Data& skin, int level) {
    using enum SKIN_STATS;
    for (const SKIN_STATS stat : {SHOOT, TACKLE, DRIBBLE, DASH}) {
        // The enum's value is the row, which leaves row 4 for the skill points.
        ShowRow(static_cast<size_t>(stat), skin.GetStatsValue(stat, level), Skin_Data::MAX_STATS, skin.IsUpgrade(stat));
    }
    ShowRow(SKILL_POINTS_ROW, skin.GetSPValue(level), FULL_SKILL_POINTS_BAR, true);
}

void StatSheet::ShowRow(size_t row, int value, int fullBar, bool grows) {
    _stats.at(row)->Text(std::to_string(value));
    // The bar stops at full while the label keeps the real number: 150 skill points scale it to
    // 0.75, and 250 to 1.
    _bars.at(row)->LocalScale({Clamp01(static_cast<float>(value) / static_cast<float>(fullBar)), 1, 1});
    _upStatsIcon.at(row)->SetActive(grows);
}

}  // namespace brimbo
