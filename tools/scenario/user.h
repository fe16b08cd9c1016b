// Working the game's windows as a player does: through pointer and key events, and the real hit test.
//
// A path names an object on show, step by step, each anywhere below the one before: "Ok", "OkUI/Ok". Of several
// matches, the one on the topmost canvas counts, and there the first; "SkinCell#2/Icon" is in the third SkinCell.
// Whatever cannot be done throws std::runtime_error, saying why. Each action runs the frames that it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace brimbo {

class SceneObject;

namespace User {

/// Null when nothing of that path is on show.
SceneObject* Find(std::string_view path);
/// The pixel at the object's middle.
Vec2 PointAt(std::string_view path);
Vec2 PointAt(SceneObject& object);

/// Whether a click would reach an interactable control there. For waiting with RunUntil.
bool CanClick(std::string_view path);
/// Scrolls the object into sight if it is in a list, then presses and releases it.
void Click(std::string_view path);
/// Clicks the input field and replaces its text.
void Type(std::string_view path, std::string_view text);
void PressEnter();
void PressBack();
/// In pixels, over a few frames.
void Drag(Vec2 from, Vec2 to);

/// The text of the input field there, or of the first label at or below it.
std::string Read(std::string_view path);
/// The texts of all labels on show, bottom canvas first.
std::vector<std::string> ReadAll();

}  // namespace User
}  // namespace brimbo
