#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Image;

/// The result screen's live picture of the local side's two characters, who act out how the match went.
class SquadUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Once for a match. `lead` is the side's, in goals.
    void Show(int lead);

private:
    Ref<Image> _picture;
};

}  // namespace brimbo
