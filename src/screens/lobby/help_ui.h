#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"

namespace brimbo {

class Label;
class Toggle;

/// The controls and the rules on one page. It also greets a new player's first matches, and can then be told not to.
class HelpUI : public Component {
public:
    static void Describe(Schema& schema);

    /// As the top popup, with or without its "don't show again" row.
    static HelpUI& Open(bool withCheckBox);
    void CheckBoxSetActive(bool value);
    void Close();

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<SceneObject> _checkBox;
    Ref<Toggle> _toggle;
    Ref<Label> _skillName;
    Ref<Label> _skillCommand;
    Subscription _changes;
};

}  // namespace brimbo
