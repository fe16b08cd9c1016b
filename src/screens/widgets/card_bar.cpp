/*
 * Turns a skin's card count into a label and a bar, with a separate object for the full state.
 */
#include "screens/widgets/card_bar.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_skin_data.h"

namespace brimbo {

void CardBar::Describe(Schema& schema) {
    schema.Field("count", &CardBar::_count).Field("bar", &CardBar::_bar).Field("barComplete", &CardBar::_barComplete);
}

void CardBar::Show(const UserSkinData* skin) {
    if (!skin) return Draw("0/1", 0);
    const int need = skin->GetNextCount();
    // A next count below 1 means that no further level can be counted towards, hence the dash.
    Draw(fmt::format("{}/{}", skin->_count, need < 1 ? "-" : std::to_string(need)), skin->GetLevelRate());
}

void CardBar::Draw(std::string_view count, float rate) {
    const bool complete = rate >= 1;
    _count->Text(count);
    // At a full rate this bar shrinks to nothing and _barComplete replaces it.
    _bar->LocalScale({complete ? 0 : rate, 1, 1});
    _barComplete->SetActive(complete);
}

}  // namespace brimbo
