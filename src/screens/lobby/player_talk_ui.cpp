/*
 * Keeps a bubble above its speaker. Initialize sets the speaker, words and time, then each update
 * counts down and either releases the object or moves it along.
 */
#include "screens/lobby/player_talk_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/resources/resource_manager.h"

namespace brimbo {

void PlayerTalkUI::Describe(Schema& schema) {
    schema.Field("text", &PlayerTalkUI::_text);
}

void PlayerTalkUI::Initialize(SceneObject& target, std::string_view text, float time) {
    _targetObject = &target;
    _text->Text(text);
    _timer = time;
    // Placed at once, without waiting for the first update.
    Follow();
}

void PlayerTalkUI::OnUpdate() {
    _timer -= Time::Delta();
    // Tested before Follow, which dereferences the speaker.
    if (!_targetObject || _timer < 0) return ResourceManager::Release(&Object());
    Follow();
}

void PlayerTalkUI::Follow() {
    constexpr float HEAD_HEIGHT = 3.2f;
    Object().Position(_targetObject->Position() + Axis::UP * HEAD_HEIGHT);
}

}  // namespace brimbo
