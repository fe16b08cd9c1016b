#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace brimbo {

/// A window's handler for an answer that takes a while. It runs only while that window is still shown:
///
///     NetworkManager::ConnectMaster({this, &StartLoadingUI::OnConnected});
class WindowCallback {
public:
    WindowCallback() = default;
    WindowCallback(Component* window, std::function<void(bool)> handler)
        : _window(window), _handler(std::move(handler)) {}
    template <class Window>
    WindowCallback(Window* window, void (Window::*handler)(bool))
        : WindowCallback(window, std::bind_front(handler, window)) {}

    bool IsWanted() const { return _window && _window->IsShown() && !_window->Object().IsDoomed(); }

    void operator()(bool success) const {
        if (!IsWanted()) return;
        const auto handler = _handler;  // it often stores its successor
        handler(success);
    }

private:
    Ref<Component> _window;
    std::function<void(bool)> _handler;
};

}  // namespace brimbo
