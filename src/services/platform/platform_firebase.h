#pragma once

#include <string>

namespace brimbo {

/// Push messages. The game runs on without them when they cannot be had.
class PlatformFirebase {
public:
    /// After sign-in.
    void Initialize();
    /// Joins or leaves the topic of the player's language.
    void Enable(bool enable);
    void ClearPush() {}

private:
    void OnTokenReceived(const std::string& token);

    std::string _token;
    bool _inited = false;
};

}  // namespace brimbo
