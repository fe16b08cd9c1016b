#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// The match's menu, with its list of emoji.
class MenuUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Folds the list out, or away.
    void EmojiUIEnable();
    /// Shows that emoji over the local human, to everybody.
    void OnClickEmoji(int id);

private:
    Ref<SceneObject> _emojiList;
};

}  // namespace brimbo
