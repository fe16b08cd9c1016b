/*
 * Puts the see-through shader on the fence at the start and moves its opening with the human on
 * each update, until the toon shader replaces it once the game is over.
 */
#include "match/pitch/fence.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/schema.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"

namespace brimbo {

void Fence::Describe(Schema& schema) {
    schema.Field("texture", &Fence::_texture).Field("renderer", &Fence::_renderer);
}

void Fence::OnStart() {
    ShaderGlobals::ThroughSize(SIZE);
    ShaderGlobals::ThroughTex(_texture);
    _renderer->Look().shader = Shader::SEE_THROUGH;
}

void Fence::OnUpdate() {
    const Player* human = ObjectManager::GetPlayer();
    // Without a human the opening stays where it last was.
    if (!human) return;
    if (PlayManager::GetGameOver()) {
        _renderer->Look().shader = Shader::TOON;
    } else {
        ShaderGlobals::ThroughPos(human->Position());
    }
}

}  // namespace brimbo
