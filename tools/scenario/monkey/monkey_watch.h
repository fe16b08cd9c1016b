#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/signal.h"

namespace brimbo {

class TestServer;

struct MonkeyReport {
    /// Taken in the lobby, with no window open.
    struct Memory {
        size_t heapKilobytes = 0;
        size_t objects = 0;
    };

    std::set<std::string> windows;
    std::set<std::string> controls;
    int presses = 0;
    int matchesBegun = 0;
    int matchesFinished = 0;
    /// Each with its time, and the presses that led up to it.
    std::vector<std::string> errors;
    /// Lines of the error log that came with a popup for the player: a wrong password, a room that does not exist.
    std::set<std::string> refusals;
    /// At the start, and after each match.
    std::vector<Memory> memory;
};

/// Looks the game over after every frame, for what it has reached and for what no input should be able to bring about.
class MonkeyWatch {
public:
    explicit MonkeyWatch(TestServer& server);

    void NotePress(const std::string& control);
    void Look();

    const MonkeyReport& Report() const { return _report; }

private:
    /// True when a message has opened since the last look.
    bool NoteWindows();
    void NoteMatches();
    void NoteMemory();
    void ReadLog(bool playerWasTold);
    void CheckProgress();
    void CheckBalances();
    /// Fails when `holds` has been true for that long without a break.
    void Limit(const char* what, bool holds, double seconds);
    void Fail(std::string_view what);

    TestServer& _server;
    MonkeyReport _report;
    std::deque<std::string> _lastPresses;
    std::map<std::string_view, double> _since;
    std::multiset<std::string> _open;
    bool _inMatch = false;
    bool _onResult = false;
    bool _memoryDue = true;

    std::mutex _logLock;
    std::vector<std::pair<Log::Level, std::string>> _logged;
    Log::Listener _listener;
    Subscription _beforeInput;
};

}  // namespace brimbo
