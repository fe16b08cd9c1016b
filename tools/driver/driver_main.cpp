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
    CLI11_PARSE(driver, argc, argv);
    return exitCode;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-drive", [=] { return brimbo::Drive(argc, argv); });
}
