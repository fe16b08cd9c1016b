#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Image;
class Label;

/// A side at a glance: its name, and the portraits and levels of its two characters.
class TeamCardUI : public Component {
public:
    static void Describe(Schema& schema);

    /// The characters that are on the pitch for that side.
    void ShowSide(TEAM_TYPE team);
    /// The pair that the local user is about to bring.
    void ShowProfile();

private:
    struct Member {
        void Show(const std::string& skinID, int level) const;

        Ref<Image> _img;
        Ref<Label> _lv;
    };

    Ref<Label> _teamName;
    Member _player;
    Member _ai;
};

}  // namespace brimbo
