#include <gtest/gtest.h>

#include "app/install.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Fontconfig links its configuration by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

// The GL driver is unloaded with its window. What its globals point to would then look leaked, and by nobody.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

#ifdef __SANITIZE_THREAD__
// The HTTP library is built without the thread sanitizer, which cannot see the guard of a static that it makes on first
// use, so the first requests at once would read as racing on it. Races on this program's own objects are still seen.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so";
}
#endif

int main(int argc, char** argv) {
    using namespace brimbo;
    testing::InitGoogleTest(&argc, argv);
    const Log::Listener faultsFail([](Log::Level level, std::string_view line) {
        if (level == Log::Level::FAULT && !LogCapture::ExpectsFaults()) ADD_FAILURE() << line;
    });
    InstallGame();
    const int result = RUN_ALL_TESTS();
    World::Clear();
    return result;
}
