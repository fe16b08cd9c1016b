#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace brimbo {

class Graphic;
class Image;

/// A skin's portrait on the colour of its cards (data/Data/card_colors.json).
class SkinIcon : public Component {
public:
    static void Describe(Schema& schema);

    static std::string SpritePath(std::string_view skinID);

    void Show(std::string_view skinID);

private:
    Ref<Image> _portrait;
    Ref<Graphic> _backdrop;
};

}  // namespace brimbo
