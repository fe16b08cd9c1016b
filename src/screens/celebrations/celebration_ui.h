#pragma once

#include <vector>

#include "base/signal.h"
#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class CurrencyUI;
class Image;
class Label;
struct CostData;

/// Browses the goal celebrations, which the lobby's figure performs; sells them; and fills the four slots that a match
/// picks from.
class CelebrationUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// At each opening.
    void Initialize();
    /// Shows the celebration at that place in the list, which wraps round at both ends.
    void SetCelebrationIndex(int index);
    void ResetSlot();

    void Left() { SetCelebrationIndex(_currentIndex - 1); }
    void Right() { SetCelebrationIndex(_currentIndex + 1); }
    void Buy();
    /// Into the first empty slot.
    void Mount();
    void Remove(int index);
    /// Saves the slots first, if they were changed.
    void Close() override;

    static inline Ref<CelebrationUI> _instance;

private:
    void OnCreate() override;
    int ShownId() const { return _celebrationList.at(_currentIndex); }
    void ShowOffer(int id);
    void FillSlot(int& slot, int id);
    Task Leave();

    Ref<Label> _name;
    Ref<CurrencyUI> _cost;
    // One of these three shows.
    Ref<SceneObject> _buyButton;
    Ref<SceneObject> _mountButton;
    Ref<SceneObject> _mounted;
    std::vector<Ref<SceneObject>> _cell;
    std::vector<Ref<Image>> _cellIcon;

    std::vector<int> _celebrationList;  ///< Ids.
    int _currentIndex = -1;
    bool _changed = false;
    Subscription _dataRead;
};

}  // namespace brimbo
