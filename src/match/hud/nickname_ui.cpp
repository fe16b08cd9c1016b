/*
 * Sets a character's nameplate up once from its side, role and name, then fades the tag by
 * distance to the local human each frame. Possession colours are not polled: SetColor() must be
 * called when the ball changes hands. It relies on OnStart() having decided whether the arrow is
 * shown.
 */
#include "match/hud/nickname_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/group.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// Against the local human's, which the eye must find first.
constexpr float PARTNER_ICON_SCALE = 0.75f;
/// The opponent's name fades out between these distances from the local human, whom it would cover in a scramble.
constexpr float NAME_GONE_AT = 8;
constexpr float NAME_CLEAR_AT = 9;

}  // namespace

void NicknameUI::Describe(Schema& schema) {
    schema.Field("icon", &NicknameUI::_icon)
        .Field("nickImg", &NicknameUI::_nickImg)
        .Field("nameTag", &NicknameUI::_nameTag)
        .Field("name", &NicknameUI::_name)
        .Field("ballMark", &NicknameUI::_ballMark);
}

void NicknameUI::OnCreate() {
    // The plate must sit below its Player in the scene tree, because the later methods use _player
    // unchecked.
    _player = Object().GetInParent<Player>();
}

void NicknameUI::OnStart() {
    _icon->SetActive(_player->OnLocalSide());
    _icon->LocalScale(Vec3(_player->IsHuman() ? 1 : PARTNER_ICON_SCALE));
    _nickImg->Tint({});
    ShowName();
}

void NicknameUI::OnUpdate() {
    // It would fill the deciding goal's close-up.
    if (PlayManager::GetGameOver()) Object().SetActive(false);
    const Player* human = ObjectManager::GetPlayer();
    // The local human's own tag is left out of the fade.
    if (!human || human == _player) return;
    const float distance = Distance(human->Position(), _player->Position());
    // At 8.5 units the tag is half transparent.
    _nameTag->Object().Get<Group>()->Alpha(InverseLerp(NAME_GONE_AT, NAME_CLEAR_AT, distance));
}

void NicknameUI::ShowName() {
    _nameTag->Object().SetActive(_player->Main() && !_player->Nickname().empty());
    _nameTag->Tint(Palette::Get(_player->Team() == TEAM_TYPE::HOME ? "home" : "away"));
    _name->PlainText(_player->Nickname());
}

void NicknameUI::SetColor() {
    _ballMark->SetActive(ObjectManager::GetBall() && _player->HoldsBall());
    if (!_icon->ActiveSelf()) return;
    static const Color POSSESSION = Palette::Get("go");
    const Player* partner = ObjectManager::GetPlayer(_player);
    // With no ball or no partner the arrow takes the possession colour; it goes plain only when
    // both exist and neither character holds the ball.
    const bool ours = !ObjectManager::GetBall() || !partner || _player->HoldsBall() || partner->HoldsBall();
    _nickImg->Tint(ours ? POSSESSION : Color());
}

}  // namespace brimbo
