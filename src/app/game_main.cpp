/*
 * Installs the game's parts, loads the settings from the home folder, opens the first scene and
 * runs frames until the game quits.
 */
#include "app/game.h"
#include "app/install.h"
#include "base/program.h"
#include "engine/scene/scenes.h"

int main() {
    using namespace brimbo;
    return RunProgram("brimbo", [] {
        InstallGame();
        const std::filesystem::path home = DefaultHome();
        Game game({.home = home, .settings = Settings::Load(home)});
        Scenes::Load("LogoScene");
        game.Run();
        return EXIT_SUCCESS;
    });
}
