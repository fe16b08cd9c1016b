#include <CLI/CLI.hpp>

#include "app/install.h"
#include "base/program.h"
#include "commands.h"

namespace brimbo {
namespace {

void Declare(CLI::App& line, GalleryCommand& command) {
    line.add_option("DIR", command.folder, "Where the pictures go")->required();
    line.add_option("--language", command.language, "en, ko, ja, zh_CN or zh_TW");
    line.add_option("--size", command.size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::PositiveNumber);
    line.add_option("--only", command.only, "Take only these sets of pictures");
}

void Declare(CLI::App& line, MatchCommand& command) {
    line.add_option("--seed", command.seed, "Of the first match; it also picks the skins and the levels");
    line.add_option("--count", command.count, "Matches to play, with rising seeds")->check(CLI::PositiveNumber);
    line.add_flag("--render", command.render, "Draw and time every frame, at 720p");
    line.add_option("--shots", command.shots, "Save a picture every few seconds and at each goal")->type_name("DIR");
    line.add_flag("--statistics", command.statistics, "End with a line of totals, and fail if they fall short");
}

void Declare(CLI::App& line, LobbyCommand& command) {
    line.add_flag("--all-skins", command.allSkins, "For a player who owns them all, rather than a new one");
    line.add_option("--frames", command.frames, "Frames of practice to time")->check(CLI::PositiveNumber);
}

void Declare(CLI::App& line, HighlightCommand& command) {
    line.add_option("DIR", command.folder, "Where the pictures go")->required();
    line.add_option("--seed", command.seed, "Of the first match");
    line.add_option("--count", command.count, "Matches to choose from")->check(CLI::PositiveNumber);
}

void Declare(CLI::App& line, MonkeyCommand& command) {
    line.add_option("--seed", command.seed, "It also picks the language");
    line.add_option("--minutes", command.minutes, "Of game time")->check(CLI::PositiveNumber);
    line.add_flag("--veteran", command.veteran, "Start with an account that has skins and money");
    line.add_option("--failures", command.failures, "The share of requests that fail")->check(CLI::Range(0.0, 1.0));
    line.add_flag("--render", command.render, "Draw every tenth frame");
    line.add_flag("--names", command.names, "List the windows and controls that were reached");
}

void Declare(CLI::App& line, PreviewCommand& command) {
    line.add_option("PATHS", command.paths, "Prefab/..., Scene/... or Model/... paths, then OUT.png")
        ->required()
        ->expected(2, -1);
    line.add_option("--size", command.size, "WIDTHxHEIGHT of each picture")->delimiter('x')->check(CLI::PositiveNumber);
    line.add_option("--columns", command.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    line.add_option("--time", command.times, "Seconds after it appears, rising: 0.1,0.2,0.4")->delimiter(',');
    line.add_option("--yaw", command.yaws, "Sides to look from: 0 is its front, 180 the match camera's")
        ->delimiter(',');
    line.add_option("--pitch", command.pitch, "Degrees to look down");
    line.add_option("--fov", command.fov, "Degrees from the picture's bottom to its top")->check(CLI::Range(1, 170));
    line.add_option("--zoom", command.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
    line.add_option("--target", command.target, "The point to look at: X,Y,Z")->delimiter(',')->expected(3);
    line.add_option("--distance", command.distance, "From the camera to that point");
    line.add_option("--extra", command.extra, R"(More keys for its root: '"with": {"team": "away"}')");
    line.add_option("--scenery", command.scenery, "Templates to stand round it")->delimiter(',');
    line.add_flag("--measure", command.measure, "Time a frame of each subject");
    line.add_option("--background", command.background, "A palette name or #RRGGBB");
}

template <class Command>
void AddCommand(CLI::App& driver, int& exitCode, const char* name, const char* purpose) {
    const auto command = std::make_shared<Command>();
    CLI::App& line = *driver.add_subcommand(name, purpose);
    Declare(line, *command);
    line.callback([command, &exitCode] { exitCode = command->Run(); });
}

int Drive(int argc, char** argv) {
    InstallGame();
    CLI::App driver("Runs the real game with a fixed step, a seed and scripted input.");
    driver.require_subcommand(1);
    int exitCode = EXIT_SUCCESS;
    AddCommand<GalleryCommand>(driver, exitCode, "gallery", "Save a picture of every scene, window and character");
    AddCommand<MatchCommand>(driver, exitCode, "match", "Play whole matches, with a bot on the human's pad");
    AddCommand<LobbyCommand>(driver, exitCode, "lobby", "Draw and time the lobby and its screens");
    AddCommand<HighlightCommand>(driver, exitCode, "highlight", "Film the liveliest goal of some matches");
    AddCommand<MonkeyCommand>(driver, exitCode, "monkey", "Click and press at random, through lobby and matches");
    AddCommand<PreviewCommand>(driver, exitCode, "preview", "Draw templates or models on one sheet");
    CLI11_PARSE(driver, argc, argv);
    return exitCode;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-drive", [=] { return brimbo::Drive(argc, argv); });
}
