#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/server_access.h"
#include "scenario/child_process.h"

namespace brimbo {

/// The built `brimbo-server serve`, on free ports. It is listening once this is made, and killed when this goes.
/// This process gets no thread from it, so players can still be forked afterwards.
class ServerProcess {
public:
    /// The options are added to the command line of `serve`. It starts with that limit of open descriptors, when given.
    explicit ServerProcess(const std::filesystem::path& home, const std::string& host = "127.0.0.1",
                           const std::vector<std::string>& options = {}, std::optional<rlimit> openFiles = {});

    /// From the client-settings.json that it wrote.
    const ServerAccess& Access() const { return _access; }
    /// TCP for the backends and UDP for the rooms, on 127.0.0.1.
    int HttpsPort() const;
    int RoomsPort() const;
    ChildProcess& Process() { return _process; }

    /// Runs brimbo-server with other arguments to its end, and returns the exit code.
    static int Command(const std::vector<std::string>& arguments);

private:
    ChildProcess _process;
    ServerAccess _access;
};

}  // namespace brimbo
