// Which of the windows that take the lobby's place are open.
#pragma once

namespace brimbo {

/// For a window class that keeps its `_instance`.
template <class Window>
bool IsOpen() {
    return Window::_instance && Window::_instance->Object().ActiveInHierarchy();
}

/// The shop, the skins, the celebrations, the staff or the leagues.
bool IsAnyScreenOpen();

}  // namespace brimbo
