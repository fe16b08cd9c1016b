#include "server/server_home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <system_error>

#include "base/file.h"
#include "base/text.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t SECRET_DIGITS = 64;

// Two games started together share a home, and must not each make their own secrets in it.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
        flock(_descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor;
};

// A secret that is there is never replaced: players' accounts hang on it.
std::string ReadOrMake(const fs::path& file, const std::function<std::string()>& make) {
    if (!fs::exists(file)) File::Write(file, make());
    const std::string contents = File::Read(file).value_or("");
    if (Text::Trim(contents).empty()) throw std::runtime_error(file.string() + " is empty or cannot be read");
    return std::string(Text::Trim(contents));
}

std::string NewSecret() {
    return SecureRandomHex(SECRET_DIGITS) + "\n";
}

// Key and certificate share a file, so that a crash cannot leave one without the other.
KeyPair ReadOrMakeIdentity(const fs::path& file) {
    const std::string pem = ReadOrMake(file, [] {
        const KeyPair identity = MakeServerIdentity();
        return identity.privateKey + identity.certificate;
    });
    return ParseKeyPair(pem);
}

struct ClientSettings {
    ServerAccess server;

    void Fields(WireFields& field) { field("server", server); }
};

}  // namespace

ServerHome::ServerHome(fs::path folder) : _folder(std::move(folder)) {
    if (fs::create_directories(_folder)) fs::permissions(_folder, fs::perms::owner_all);
    const FolderLock lock(_folder);
    _identity = ReadOrMakeIdentity(_folder / "identity.pem");
    _passPhrase = ReadOrMake(_folder / "pass-phrase", NewSecret);
    _vaultKey = ReadOrMake(_folder / "vault.key", NewSecret);
    // SQLite would make it readable by all; its journal files take after it.
    if (!fs::exists(Database())) File::Write(Database(), "");
}

void ServerHome::Publish(const ServerAccess& access) const {
    File::Write(ClientSettingsIn(_folder), EncodeMessage(ClientSettings{access}) + "\n");
}

}  // namespace brimbo::server
