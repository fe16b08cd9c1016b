#include "scenario/server_process.h"

#include <unistd.h>

#include <thread>

#include "base/file.h"
#include "base/text.h"
#include "server/server_home.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

// Everything is prepared before the fork, so that it is safe in a process with threads too.
std::function<int()> Launcher(std::vector<std::string> arguments, std::optional<rlimit> openFiles = {}) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "../bin/brimbo-server";
    arguments.insert(arguments.begin(), program);
    const auto kept = std::make_shared<std::vector<std::string>>(std::move(arguments));
    std::vector<char*> argv;
    for (std::string& argument : *kept) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return [kept, argv, openFiles] {
        if (openFiles && setrlimit(RLIMIT_NOFILE, &*openFiles) != 0) return EXIT_FAILURE;
        return execv(argv[0], argv.data());
    };
}

std::function<int()> Serve(const fs::path& home, const std::string& host, const std::vector<std::string>& options,
                           std::optional<rlimit> openFiles) {
    fs::remove(server::ServerHome::ClientSettingsIn(home));
    std::vector<std::string> arguments{"serve", "--home", home, "--host", host, "--port", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Launcher(std::move(arguments), openFiles);
}

}  // namespace

ServerProcess::ServerProcess(const fs::path& home, const std::string& host, const std::vector<std::string>& options,
                             std::optional<rlimit> openFiles)
    : _process(Serve(home, host, options, openFiles)) {
    std::optional<std::string> settings;
    while (!(settings = File::Read(server::ServerHome::ClientSettingsIn(home)))) {
        if (!_process.IsRunning()) throw std::runtime_error("brimbo-server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    WireFields::Read(*settings, [this](WireFields& field) { field("server", _access); });
}

int ServerProcess::HttpsPort() const {
    return std::stoi(Text::Split(Text::Split(_access.backendUrl, ':')[2], '/')[0]);
}

int ServerProcess::RoomsPort() const {
    return std::stoi(_access.rooms.substr(_access.rooms.rfind(':') + 1));
}

int ServerProcess::Command(const std::vector<std::string>& arguments) {
    return ChildProcess(Launcher(arguments)).Wait();
}

}  // namespace brimbo
