// What the other screens call, until the lobby's scene is there.
#include "screens/lobby/info_ui.h"
#include "screens/lobby/main_ui.h"

namespace brimbo {

void MainUI::RecheckNewIcon() {}
void MainUI::GameStart(bool, MATCH_LEAGUE) {}
void InfoUI::RefreshNickname() {}

}  // namespace brimbo
