// What the rest of the game connects to the user interface. docs/ui.md describes the components.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace brimbo {

/// Registers the components and joins the frame loop.
void InstallUi();

namespace Ui {

/// Turns the `key` of labels and input fields into text. Until one is set, a key shows as itself.
void Translator(std::function<std::string(std::string_view key)> translate);
std::string Translate(std::string_view key);

/// Raised when a button or toggle is clicked, before its action.
Signal<>& ClickSound();

/// How many pixels a pointer must move before a press on a list's button becomes a drag of the list.
int DragThreshold();
void DragThreshold(int pixels);

}  // namespace Ui
}  // namespace brimbo
