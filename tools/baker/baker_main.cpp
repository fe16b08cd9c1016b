// The build runs this to turn sources under data/ into the files that the game reads: brimbo-bake STEP FOLDER
#include <filesystem>
#include <map>

#include "baker/text_steps.h"
#include "base/program.h"

int main(int argc, char** argv) {
    using namespace brimbo;
    return RunProgram("brimbo-bake", [=] {
        std::map<std::string_view, void (*)(const std::filesystem::path& out)> steps;
        steps["tables"] = BakeTables;
        steps["strings"] = BakeStrings;
        if (argc != 3 || !steps.contains(argv[1])) throw std::invalid_argument("usage: brimbo-bake STEP FOLDER");
        steps.at(argv[1])(argv[2]);
        return EXIT_SUCCESS;
    });
}
