// Times the shaping of players' names, which a label does once for each text that it is given, and which a counter or a
// clock gives it every frame. Prints one line of JSON: the median microseconds for one name of each kind.
#include <fmt/core.h>

#include <utility>
#include <vector>

#include "base/program.h"
#include "engine/ui/text/text_block.h"
#include "scenario/measuring.h"

namespace brimbo {
namespace {

constexpr int BATCHES = 21;
constexpr int NAMES_PER_BATCH = 500;

const std::pair<const char*, const char*> NAMES[] = {
    {"latin", "Zoé Lefèvre 12:05"},
    {"accents_apart", "Zoe\u0301 Lefe\u0300vre"},
    {"emoji", "Love❤️you 👨‍👩‍👧"},
    {"japanese", "山田　太郎のチーム"},
    {"persian", "مریم رضایی"},
};

double MicrosecondsFor(const char* text) {
    std::vector<double> batches;
    for (int batch = 0; batch < BATCHES; ++batch) {
        const Stopwatch watch;
        for (int i = 0; i < NAMES_PER_BATCH; ++i) TextBlock shaped(ReadPlain(text));
        batches.push_back(watch.Seconds() * 1e6 / NAMES_PER_BATCH);
    }
    return Percentile(batches, 50);
}

int Run() {
    TextBlock warm(ReadPlain("a山"));
    std::string line;
    for (const auto& [kind, text] : NAMES) line += fmt::format(R"(, "{}_us": {:.2f})", kind, MicrosecondsFor(text));
    fmt::print("{{{}}}\n", line.substr(2));
    return 0;
}

}  // namespace
}  // namespace brimbo

int main() {
    return brimbo::RunProgram("brimbo-text-benchmark", [] { return brimbo::Run(); });
}
