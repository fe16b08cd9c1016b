#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Graphic;
class Label;
class Player;

/// The nameplate over a character. Each side's main character bears its name, and the local side's two an arrow,
/// which turns yellow while either has the ball.
class NicknameUI : public Component {
public:
    static void Describe(Schema& schema);

    /// The ball's holder has changed.
    void SetColor();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowName();

    Ref<Player> _player;
    Ref<SceneObject> _icon;
    Ref<Graphic> _nickImg;
    Ref<Graphic> _nameTag;
    Ref<Label> _name;
    Ref<SceneObject> _ballMark;  ///< A carried ball is often hidden behind its carrier.
};

}  // namespace brimbo
