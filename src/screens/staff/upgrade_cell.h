#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class CurrencyUI;
struct ProfileChange;
class Image;
class Label;
struct StaffAttributeData;

/// One staff attribute, and the button that buys its next level.
class UpgradeCell : public Component {
public:
    static void Describe(Schema& schema);

    /// `data` is a row of the staff table.
    void Initialize(const StaffAttributeData& data);
    void Redraw();
    /// Saves the new level with its price.
    void Upgrade();

private:
    /// The next level, bought from `from`.
    ProfileChange Purchase(int from) const;
    int Level() const;
    /// The end of its text keys and of its icon's path: "stun_down".
    std::string Key() const;
    std::string EffectAt(int level) const;
    std::string InfoText() const;

    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _info;
    Ref<SceneObject> _upButton;
    Ref<SceneObject> _upMax;
    Ref<CurrencyUI> _cost;
    const StaffAttributeData* _data = nullptr;
};

}  // namespace brimbo
