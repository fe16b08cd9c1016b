// How one screen opens another, or asks something of it, without including its folder. The windows are known only in
// windows.cpp, which defines these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_types.h"
#include "foundation/tables/records.h"

namespace brimbo {
class SceneObject;
}  // namespace brimbo

namespace brimbo::Windows {

bool IsShopOpen();
bool IsSkinsOpen();
bool IsCelebrationsOpen();
/// Whether any of the windows that take the lobby's place is open: the shop, the skins, the celebrations, the staff
/// or the leagues.
bool IsAnyOpen();

void OpenLeagues();
/// With the player's own skin selected.
void OpenSkins();
void OpenCelebrations();
void OpenStaff();
void OpenMail();
/// `first` is the new player's window, which offers a name at random; the other changes the name.
void OpenNickname(bool first, PopupCallback callback);
/// The news of a change of league, up or down.
void OpenLeagueResult(bool up);
/// The popup of rewards that are already booked. `title` is a text key; `callback` runs when it closes.
void ShowBoxReward(std::string_view title, const std::vector<RewardData>& list, bool ad, PopupCallback callback);

/// Fetches the mail from the backend.
void FetchMail(PopupCallback callback);
/// Whether there is mail to take.
bool HasMail();

/// The skins window catches up with new cards, if it is open.
void RefreshSkins();
/// Saves the mounted skins and the "new" marks.
void SaveSkins();
/// Presents a skin in `window`, an object of the lobby's scene that has been shown. `more` presentations follow.
void PresentSkin(SceneObject& window, const std::string& id, bool isNew, int more, PopupCallback callback);
/// After the last presentation: the preview's cameras rest.
void EndPresentations();

}  // namespace brimbo::Windows
