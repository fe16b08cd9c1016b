#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace brimbo {

/// One way in which outside bytes enter the game or the server. It is made once for a process and fed many inputs.
/// An input is a find when it crashes, upsets a sanitizer, logs a fault or makes Run throw.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;
    virtual void Run(std::string_view input) = 0;
};

struct NamedFuzzTarget {
    /// Also the name of its folder under corpus/.
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
};

const std::vector<NamedFuzzTarget>& FuzzTargets();

/// Throws unless the promise was kept.
void Promise(bool kept, std::string_view what);

// The files under targets/.
std::unique_ptr<FuzzTarget> MakeCodecTarget();
std::unique_ptr<FuzzTarget> MakeXmlTarget();
std::unique_ptr<FuzzTarget> MakeSettingsTarget();
std::unique_ptr<FuzzTarget> MakeCipherTarget();
std::unique_ptr<FuzzTarget> MakeProfileTarget();
std::unique_ptr<FuzzTarget> MakeRequestsTarget();
std::unique_ptr<FuzzTarget> MakeAnswersTarget();
std::unique_ptr<FuzzTarget> MakeRoomServerTarget();
std::unique_ptr<FuzzTarget> MakeRoomClientTarget();
std::unique_ptr<FuzzTarget> MakeMatchTarget();

}  // namespace brimbo
