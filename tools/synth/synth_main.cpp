// The build runs this to turn the recipes in data/Sound/ into the game's sounds: brimbo-synth FOLDER
#include "base/assets.h"
#include "base/file.h"
#include "base/program.h"
#include "recipe.h"

int main(int argc, char** argv) {
    using namespace brimbo;
    return RunProgram("brimbo-synth", [=] {
        if (argc != 2) throw std::invalid_argument("usage: brimbo-synth FOLDER");
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sound";
        const DataNode instruments = Assets::Data("Sound/instruments");
        for (const std::string& file : Assets::List("Sound", ".json")) {
            // The instruments are shared building blocks that recipes refer to by name, not sounds
            // themselves.
            if (file == "Sound/instruments") continue;
            for (const auto& [name, recipe] : Assets::Data(file).Members()) {
                // A data file can hold many recipes. Each output is named after its recipe alone,
                // so recipe names must be unique across all the data files.
                File::Write(folder / fmt::format("{}.wav", name), synth::Cook(recipe, instruments).ToWav());
            }
        }
        return EXIT_SUCCESS;
    });
}
