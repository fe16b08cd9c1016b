/*
 * Lists the fuzz targets by name with the function that makes each, so that the fuzzer and the
 * replay test work from the same table.
 */
#include "fuzz/fuzz_target.h"

#include <stdexcept>
#include <string>

namespace brimbo {

const std::vector<NamedFuzzTarget>& FuzzTargets() {
    static const std::vector<NamedFuzzTarget> TARGETS{
        {"codec", MakeCodecTarget},
        {"xml", MakeXmlTarget},
        {"settings", MakeSettingsTarget},
        {"cipher", MakeCipherTarget},
        {"profile", MakeProfileTarget},
        {"requests", MakeRequestsTarget},
        {"answers", MakeAnswersTarget},
        {"room_server", MakeRoomServerTarget},
        {"room_client", MakeRoomClientTarget},
        {"match", MakeMatchTarget},
    };
    return TARGETS;
}

// The exception leaves Run, which is how a broken promise counts as a find.
void Promise(bool kept, std::string_view what) {
    if (!kept) throw std::logic_error("broken promise: " + std::string(what));
}

}  // namespace brimbo
