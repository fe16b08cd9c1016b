#pragma once

#include <vector>

#include "base/signal.h"
#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class Label;
class ScrollList;
class SkinCell;
class SkinInfoUI;
class SkinSlotUI;
struct Skin_Data;

/// The skins window: the owned skins beside the selected one's details, or the team's two slots in their place.
/// What is changed here is saved when the window closes.
class SkinUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// `reset` selects the player's own skin again.
    void Initialize(bool reset);
    /// Catches up with new cards, if the window is open.
    static void Refresh();
    /// Saves the mounted skins, and the "new" marks if they changed. `close` closes the window afterwards.
    static void SaveSlotData(bool close);

    /// Back to the list, with that skin selected.
    void ShowInfo(const Skin_Data* data);
    /// Null changes nothing.
    void SetInfo(const Skin_Data* data);
    const Skin_Data* GetSelected() const { return _selectedData; }
    /// The two slots, asking which of them makes way for the selected skin.
    void ShowSlot();
    /// Says that `joined` came on, and asks nothing until a skin is put in the team again.
    void Swapped(const Skin_Data& joined);
    void CloseSlot();

    void Back() override;
    void Close() override;

    static inline Ref<SkinUI> _instance;

private:
    void OnCreate() override;
    void OnStart() override;
    void ResetList();
    void ShowMounting(bool mounting);
    void ResetSlots();
    void OfferSwaps(bool offered);

    static inline std::vector<Ref<SkinCell>> _cellList;

    Ref<ScrollList> _listUI;
    Ref<SceneObject> _slotUI;
    Ref<Label> _question;
    Ref<SkinInfoUI> _info;
    Ref<SkinSlotUI> _slotUser;
    Ref<SkinSlotUI> _slotAI;
    const Skin_Data* _selectedData = nullptr;
    Subscription _dataRead;
};

}  // namespace brimbo
