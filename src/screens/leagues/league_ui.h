#pragma once

#include <array>
#include <vector>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Label;
struct Etc_Data;

/// Where a match is chosen: one of the three leagues, or a friend's room. It charges nothing; the fee that it notes in
/// the profile is taken once the match is made.
class LeagueUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// At each opening: the match points, and the locks that follow from them.
    void Initialize();
    /// `index` is a MATCH_LEAGUE. Points are not checked here: a lock covers its league's button.
    void StartGame(int index);

    static inline Ref<LeagueUI> _instance;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void OfferVideoForFee();
    void Enter(MATCH_LEAGUE league);

    // One for each league with a fee.
    std::vector<Ref<Label>> _cost;
    std::vector<Ref<Label>> _reward;
    std::vector<Ref<SceneObject>> _lock;
    std::array<const Etc_Data*, 3> _costValue{};

    Ref<SceneObject> _progress;
    Ref<Label> _point;
};

}  // namespace brimbo
