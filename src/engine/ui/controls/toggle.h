#pragma once

#include "engine/ui/controls/button.h"

namespace brimbo {

/// A button that is on or off. Every change, by a click or by code, calls its action with "true" or "false".
class Toggle : public Button {
public:
    static void Describe(Schema& schema);

    bool IsOn() const { return _on; }
    void IsOn(bool on);
    Signal<bool>& Changed() { return _changed; }

protected:
    void OnCreate() override { ShowState(); }
    void Act() override { IsOn(!_on); }

private:
    void ShowState();

    bool _on = false;
    Ref<SceneObject> _onLook;
    Signal<bool> _changed;
};

}  // namespace brimbo
