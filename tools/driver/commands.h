// The driver's commands. Each has a file with its options and a function that runs it and returns the exit code.
// They are tied to the command line in driver_main.cpp, the only file that has to compile the parser.
#pragma once

#include <string>
#include <vector>

namespace brimbo {

struct GalleryCommand {
    int Run() const;

    std::string folder;
    std::string language = "en";
    std::pair<int, int> size{1280, 720};
    std::vector<std::string> only;
};

}  // namespace brimbo
