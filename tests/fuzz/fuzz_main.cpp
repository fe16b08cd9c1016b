// libFuzzer's entry points. `brimbo-fuzz --target=NAME [libFuzzer's own arguments]`; tools/fuzz.sh runs it.
#include <cstdlib>
#include <span>

#include "app/install.h"
#include "base/log.h"
#include "fuzz/fuzz_target.h"

namespace brimbo {
namespace {

std::unique_ptr<FuzzTarget> target;

void AbortOnFaults() {
    Log::Threshold(Log::Level::FAULT);
    static const Log::Listener LISTENER([](Log::Level level, std::string_view) {
        if (level == Log::Level::FAULT) std::abort();
    });
}

std::unique_ptr<FuzzTarget> TargetNamedIn(std::span<char*> arguments) {
    for (const auto& [name, make] : FuzzTargets()) {
        if (std::ranges::count(arguments, fmt::format("--target={}", name)) > 0) return make();
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    AbortOnFaults();
    InstallGame();
    target = TargetNamedIn(std::span(*argv, *argc));
    if (!target) {
        fmt::print(stderr, "brimbo-fuzz: --target= must name a folder of tests/fuzz/corpus\n");
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target->Run({data, size});
    // libFuzzer leaves through exit(). The target must go before the statics that its first input brought to life.
    [[maybe_unused]] static const int CLEAN_UP = std::atexit([] { target.reset(); });
    return 0;
}

}  // namespace brimbo
