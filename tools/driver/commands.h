// The driver's commands. Each has a file with its options and a function that runs it and returns the exit code.
// They are tied to the command line in driver_main.cpp, the only file that has to compile the parser.
#pragma once

#include <cstdint>
#include <optional>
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

/// Whole matches against the computer, one JSON line each.
struct MatchCommand {
    int Run() const;

    uint64_t seed = 1;
    int count = 1;
    bool render = false;
    std::string shots;
    bool statistics = false;
};

/// Times the lobby's practice and then each of its screens at 720p, and prints one JSON line.
struct LobbyCommand {
    int Run() const;

    bool allSkins = false;
    int frames = 1200;
};

/// The liveliest lead-up to a goal in some matches, at 20 pictures a second, and its best moment as "still.png".
struct HighlightCommand {
    int Run() const;

    std::string folder;
    uint64_t seed = 1;
    int count = 72;
};

/// Random clicks and keys from the logo on, and one JSON line of what came of them.
struct MonkeyCommand {
    int Run() const;

    uint64_t seed = 1;
    float minutes = 60;
    bool veteran = false;
    float failures = 0;
    bool render = false;
    bool names = false;
};

/// One picture for each subject at each time from each side, on one sheet.
struct PreviewCommand {
    int Run() const;

    /// Templates, scenes or models, and last the file to write.
    std::vector<std::string> paths;
    std::pair<int, int> size{0, 0};
    int columns = 0;
    std::vector<float> times{0.25f};
    /// 0 looks at the subject's front, from +z.
    std::vector<float> yaws{25};
    float pitch = 12;
    float fov = 30;
    float zoom = 1;
    /// Without these the camera frames the subject's models.
    std::vector<float> target;
    std::optional<float> distance;
    /// Further keys for the subject's root object, as JSON.
    std::string extra;
    /// Templates that stand in the picture too, and are not framed.
    std::vector<std::string> scenery;
    std::string background = "#9FD6A0";
    /// Also prints how long a frame of each subject takes, with and without smooth edges.
    bool measure = false;
};

}  // namespace brimbo
