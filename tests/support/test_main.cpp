#include <gtest/gtest.h>

#include "app/install.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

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
