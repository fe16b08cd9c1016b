/*
 * Observes a run and gathers its report: presses, windows, matches, memory and errors. The log
 * listener only stores lines under a lock, and ReadLog judges them later. Windows and log are read
 * both before the input and in Look, with NoteWindows going first because its result tells ReadLog
 * whether the player has just been shown a message.
 */
#include "scenario/monkey/monkey_watch.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/control.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "match/flow/play_scene.h"
#include "scenario/memory_use.h"
#include "scenario/monkey/sights.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr size_t REMEMBERED_PRESSES = 12;

// Seconds.
constexpr double LONGEST_IDLE_OVERLAY = 1;
constexpr double LONGEST_DEAD_LOBBY = 1;
constexpr double LONGEST_ABSENCE = 900;

size_t CountObjects(const std::vector<SceneObject*>& objects) {
    size_t count = objects.size();
    // A root with two childless children counts as 1 + 2 = 3.
    for (const SceneObject* object : objects) count += CountObjects(object->Children());
    return count;
}

/// Messages may pile up, and a match's banners overlap.
bool MayBeOpenTwice(const std::string& window) {
    return window == "OkUI" || window == "OkCancelUI" || !User::Find(window)->GetInChildren<Control>();
}

bool LobbyIsBare() {
    // The scene is checked first, so that _instance is read only in the lobby's scene. Callers
    // rely on the same order.
    return Scenes::Current() == ProjectGlobal::MAINSCENE_NAME && !PopupManager::Top() && !PopupManager::IsLoading() &&
           !MainScene::_instance->IsPopuped();
}

}  // namespace

MonkeyWatch::MonkeyWatch(TestServer& server)
    : _server(server),
      _listener([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(_logLock);
          if (level >= Log::Level::ERROR) _logged.emplace_back(level, line);
      }),
      // The popup that an answer opens may be clicked away in the same frame.
      _beforeInput(World::On(Phase::PHYSICS).Connect([this] { ReadLog(NoteWindows()); })) {}

void MonkeyWatch::NotePress(const std::string& control) {
    ++_report.presses;
    _report.controls.insert(control);
    _lastPresses.push_back(fmt::format("{} {}", Time::Frame(), control));
    // Drops the oldest, so that an error lists at most the last 12 presses.
    if (_lastPresses.size() > REMEMBERED_PRESSES) _lastPresses.pop_front();
}

void MonkeyWatch::Look() {
    ReadLog(NoteWindows());
    NoteMatches();
    NoteMemory();
    CheckProgress();
    CheckBalances();
}

bool MonkeyWatch::NoteWindows() {
    const std::multiset<std::string> before = std::exchange(_open, {});
    for (const SceneObject* window : Sights::Windows()) _open.insert(window->Name());
    if (_open == before) return false;
    for (const std::string& name : _open) {
        _report.windows.insert(name);
        // The count must also have grown: going from 1 to 2 is reported, staying at 2 is not.
        const bool twice = _open.count(name) > 1 && _open.count(name) > before.count(name);
        if (twice && !MayBeOpenTwice(name)) Fail(name + " is open twice");
    }
    // True only in the call that finds one more OkUI than before, so a message left open does not
    // excuse later errors.
    return _open.count("OkUI") > before.count("OkUI");
}

void MonkeyWatch::NoteMatches() {
    const bool inMatch = Scenes::Current() == ProjectGlobal::PLAYSCENE_NAME;
    const bool onResult = PlayScene::IsResultShown();
    // Adds 1 only on the change from false to true, so a match counts once however many frames it
    // lasts.
    _report.matchesBegun += inMatch && !_inMatch;
    _report.matchesFinished += onResult && !_onResult;
    _memoryDue |= inMatch;
    _inMatch = inMatch;
    _onResult = onResult;
}

void MonkeyWatch::NoteMemory() {
    // The flag stays set from a match until the lobby is idle and practising again. That gives one
    // sample per return, taken in a like state, so that samples can be compared.
    if (!_memoryDue || !LobbyIsBare() || !MainScene::_instance->IsPractising()) return;
    _memoryDue = false;
    _report.memory.push_back({HeapKilobytes(), CountObjects(SceneObject::Roots())});
}

void MonkeyWatch::ReadLog(bool playerWasTold) {
    const std::scoped_lock lock(_logLock);
    for (const auto& [level, line] : std::exchange(_logged, {})) {
        // Only a plain ERROR can be excused as a refusal. A graver level is a failure even if the
        // player was told.
        if (level == Log::Level::ERROR && playerWasTold) {
            _report.refusals.insert(line);
        } else {
            Fail(line);
        }
    }
}

void MonkeyWatch::CheckProgress() {
    const bool waiting = AnswersAreDue() || _open.contains("AdPanel");
    const bool bare = LobbyIsBare();
    Limit("the overlay is up with nothing to wait for", PopupManager::IsLoading() && !waiting, LONGEST_IDLE_OVERLAY);
    Limit("the lobby stands still", bare && !MainScene::_instance->IsPractising(), LONGEST_DEAD_LOBBY);
    Limit("there is no way back to the lobby", !bare, LONGEST_ABSENCE);
    if (World::IsQuitting()) Fail("the game quit unasked");
}

void MonkeyWatch::CheckBalances() {
    constexpr int FRAMES_BETWEEN_CHECKS = 60;
    // With answers still due, the game and the server may rightly disagree for a while, so only a
    // quiet lobby is compared, at most once in 60 frames.
    if (Time::Frame() % FRAMES_BETWEEN_CHECKS != 0 || !LobbyIsBare() || AnswersAreDue()) return;
    const server::Wallet shown{UserManager::GetCoin(COIN_TYPE::DEFAULT), UserManager::GetCoin(COIN_TYPE::SPECIAL)};
    if (shown != _server.Wallet(ServerManager::UserID())) Fail("the balances differ from the server's");
}

// Each text has a clock of its own, which restarts whenever the condition does not hold. With a
// limit of 1, a condition that last failed to hold at second 10 is reported at the first call
// after second 11. The clock then restarts, so a lasting fault is not reported in every frame.
void MonkeyWatch::Limit(const char* what, bool holds, double seconds) {
    double& since = _since.try_emplace(what, Time::Now()).first->second;
    const bool tooLong = Time::Now() - since > seconds;
    if (tooLong) Fail(what);
    if (tooLong || !holds) since = Time::Now();
}

void MonkeyWatch::Fail(std::string_view what) {
    _report.errors.push_back(fmt::format("frame {}: {}. Open: {}. Pressed: {}", Time::Frame(), what,
                                         fmt::join(_open, ", "), fmt::join(_lastPresses, ", ")));
}

}  // namespace brimbo
