#pragma once

namespace brimbo {

/// Shuts standard error for as long as it lives, unless $BRIMBO_DEBUG is set. The system's libraries complain there
/// of every display and sound card that they try in vain, which would bury the one line that says what is wrong.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int _standardError = -1;
};

}  // namespace brimbo
