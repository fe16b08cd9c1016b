/*
 * Finds the game's home folder and reads the optional settings.json in it. Load starts from the
 * user's own locale and lets the file override single values. Unknown fields and bad values end in
 * a DataError that names the place, raised through the nodes' Fail.
 */
#include "app/settings.h"

#include <cstdlib>

#include "base/data_node.h"
#include "base/file.h"
#include "base/text.h"
#include "online/rooms/udp_link.h"

namespace brimbo {

// The overload that reads the "server" object. All five fields are required, since indexing a node
// throws when the key is missing.
void Read(DataNode node, ServerAccess& server) {
    node.AllowOnly({"backend_url", "maker_url", "rooms", "certificate", "pass_phrase"});
    Read(node["backend_url"], server.backendUrl);
    Read(node["maker_url"], server.makerUrl);
    Read(node["rooms"], server.rooms);
    Read(node["certificate"], server.certificate);
    Read(node["pass_phrase"], server.passPhrase);
    for (const char* url : {"backend_url", "maker_url"}) {
        if (!node[url].Text().starts_with("https://")) node[url].Fail("expected an address that starts with https://");
    }
    try {
        // Called just for its check of the address; the connector is dropped. The catch turns its
        // complaint into one that names the file and field.
        UdpConnector(server.rooms);
    } catch (const std::invalid_argument& error) {
        node["rooms"].Fail(error.what());
    }
}

namespace {

namespace fs = std::filesystem;

void ReadTable(std::optional<DataNode> node, DeviceInfo::Table& table) {
    if (!node) return;
    // Entries are added to those already in the table, and one with the same name is replaced.
    for (const auto& [name, value] : node->Members()) table[std::string(name)] = value.Text();
}

// "us" becomes "US", while "USA" fails.
std::string ReadCountry(DataNode node) {
    std::string code = Text::ToUpper(node.Text());
    if (code.size() != 2) node.Fail("expected two letters, such as \"US\"");
    return code;
}

void ReadDevice(DataNode root, DeviceInfo& device) {
    // Takes just the language from the parsed locale, so the country stays the user's own unless
    // "country" is given too.
    if (const auto language = root.Find("language")) device.locale.language = Locale::Parse(language->Text()).language;
    if (const auto country = root.Find("country")) device.locale.country = ReadCountry(*country);
    if (const auto platform = root.Find("platform")) {
        device.platform = platform->Choice<Platform>({"android", "ios", "desktop", "windows", "editor"});
    }
    ReadTable(root.Find("links"), device.links);
    ReadTable(root.Find("services"), device.serviceIds);
}

// An empty variable counts as unset. A relative folder is made absolute now, so a later change of
// the working directory does not move it.
std::optional<fs::path> FolderFrom(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder && *folder ? std::optional(fs::absolute(folder)) : std::nullopt;
}

}  // namespace

Settings Settings::Load(const fs::path& home) {
    Settings settings;
    settings.device.locale = Locale::OfUser();
    const fs::path path = home / "settings.json";
    // A missing file is normal and leaves the defaults. One that exists but cannot be read is an
    // error, so that a player's settings are not silently ignored.
    if (!fs::exists(path)) return settings;
    const std::optional<std::string> text = File::Read(path);
    if (!text) throw DataError(path.string() + ": cannot be read");
    // `file` owns the parsed tree that the nodes point into, so it must stay alive until the last
    // value is read.
    const auto file = DataFile::Parse(path, *text);
    file->Root().AllowOnly({"language", "country", "platform", "links", "services", "server"});
    ReadDevice(file->Root(), settings.device);
    file->Root().Optional("server", settings.server);
    return settings;
}

fs::path DefaultHome() {
    if (const auto home = FolderFrom("BRIMBO_HOME")) return *home;
    if (const auto data = FolderFrom("XDG_DATA_HOME")) return *data / "brimbo";
    // The suffix is added to either folder: a HOME of /home/me gives /home/me/.local/share/brimbo,
    // and without HOME the same path starts at the working directory.
    return FolderFrom("HOME").value_or(fs::current_path()) / ".local/share/brimbo";
}

}  // namespace brimbo
