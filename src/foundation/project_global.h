#pragma once

#include <functional>
#include <string_view>

#include "base/math.h"

namespace brimbo {

/// Brings the process up, once.
class ProjectGlobal {
public:
    static constexpr std::string_view LOGOSCENE_NAME = "LogoScene";
    static constexpr std::string_view MAINSCENE_NAME = "MainScene";
    static constexpr std::string_view PLAYSCENE_NAME = "PlayScene";

    /// Starts every manager and sets up the screen. Later calls do nothing.
    static void Initialize();
    /// True from the moment the first Initialize began.
    static bool IsIntialized() { return _inited; }

    /// The guard of every scene but the first: false, with "LogoScene" on its way, when start-up has not run.
    static bool RequireInitialized();

    /// A test build meets only AI opponents, on a game version of its own, and shows its diagnostics.
    static constexpr bool IsTest() { return _test; }
    /// The resolution found at start-up, before it was capped. Zero where the screen is left alone.
    static Vec2 OriginScreenSize() { return _originScreenSize; }

    /// How Initialize starts the managers. The application supplies it, since it alone knows them all.
    static void ManagerStartup(std::function<void()> start) { _startManagers = std::move(start); }

private:
    static void CapResolution();

    static constexpr bool _test = false;
    static inline bool _inited = false;
    static inline Vec2 _originScreenSize;
    static inline std::function<void()> _startManagers;
};

}  // namespace brimbo
