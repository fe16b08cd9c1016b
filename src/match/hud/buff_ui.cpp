/*
 * Switches the buff icons on and off, one for each of four buff types. All start hidden, and
 * afterwards an icon changes only when SetBuffIcon is called for its type.
 */
#include "match/hud/buff_ui.h"

#include "base/log.h"
#include "engine/scene/schema.h"

namespace brimbo {

void BuffUI::Describe(Schema& schema) {
    schema.Field("speedBuff", &BuffUI::_speedBuff)
        .Field("shootSpeedBuff", &BuffUI::_shootSpeedBuff)
        .Field("shootAccBuff", &BuffUI::_shootAccBuff)
        .Field("punchPowerBuff", &BuffUI::_punchPowerBuff);
}

// Hides the icons whatever state the scene was saved in, so SetBuffIcon must come after this to
// have a lasting effect.
void BuffUI::OnStart() {
    for (SceneObject* icon : {_speedBuff, _shootSpeedBuff, _shootAccBuff, _punchPowerBuff}) icon->SetActive(false);
}

void BuffUI::SetBuffIcon(BUFF_TYPE type, bool enable) {
    switch (type) {
        case BUFF_TYPE::SPEED_UP: return _speedBuff->SetActive(enable);
        case BUFF_TYPE::POWER_SHOOT: return _shootSpeedBuff->SetActive(enable);
        case BUFF_TYPE::PRECISION_SHOOT: return _shootAccBuff->SetActive(enable);
        case BUFF_TYPE::POWER_PUNCH: return _punchPowerBuff->SetActive(enable);
        // A type without an icon is logged and changes nothing on screen.
        default: return Log::Error("Buff Type not Exist");
    }
}

}  // namespace brimbo
