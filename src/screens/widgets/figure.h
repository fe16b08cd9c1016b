// A skin's body on its own, as the lobby and the previews show it.
#pragma once

#include <string>

namespace brimbo {

class Animator;
class SceneObject;

namespace Figure {

SceneObject& Create(const std::string& skinID, SceneObject* parent = nullptr);
/// Out of sight at once, so that its replacement is not drawn inside it for a frame.
void Dismiss(SceneObject& figure);

/// Stands about, out of step with the figures beside it.
void Idle(Animator& figure);
/// Plays the celebration of that id from its start; 0 ends it.
void Celebrate(Animator& figure, int id);

}  // namespace Figure
}  // namespace brimbo
