// Feeds every fuzz target its seeds and its earlier finds, with any compiler.
#include <gtest/gtest.h>

#include <set>

#include "base/file.h"
#include "base/log.h"
#include "fuzz/fuzz_target.h"

namespace brimbo {

// GoogleTest finds this through the argument's namespace, so it must stay in brimbo. It makes a
// failure show the target's name.
void PrintTo(const NamedFuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

namespace fs = std::filesystem;

using Corpus = testing::TestWithParam<NamedFuzzTarget>;

TEST_P(Corpus, UpsetsNothing) {
    Log::Threshold(Log::Level::FAULT);
    // A directory is listed in no fixed order. The set sorts the paths, so the inputs run in the
    // same order each time.
    const std::set<fs::path> files(fs::directory_iterator(fs::path(FUZZ_CORPUS) / GetParam().name), {});
    ASSERT_FALSE(files.empty());
    // One target takes all the files in turn, as in the fuzzer, so state left by one input can
    // affect the next.
    const std::unique_ptr<FuzzTarget> target = GetParam().make();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        EXPECT_NO_THROW(target->Run(File::Read(file).value()));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Corpus, testing::ValuesIn(FuzzTargets()));

}  // namespace
}  // namespace brimbo
