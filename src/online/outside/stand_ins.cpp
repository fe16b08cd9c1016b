#include "online/outside/stand_ins.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "base/date_time.h"
#include "base/file.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/os/device.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::StandIns {
namespace {

namespace fs = std::filesystem;

// The log has two halves: when the newer is full, it replaces the older.
constexpr uintmax_t LOG_HALF_BYTES = 120'000;
constexpr size_t SECRET_DIGITS = 48;

// A secret is kept with the start of its digest, in a file and its copy, so that a damaged one is told from it.
constexpr size_t CHECK_DIGITS = 16;

std::set<OUTSIDE_FAULT> faults;
std::map<std::string, std::string> unsaved;

// Empty in a program that has no player; then nothing outlives the process.
const fs::path& Home() {
    return Device::Info().folder;
}

void Append(const fs::path& log, const std::string& line) {
    std::error_code error;
    fs::create_directories(Home(), error);
    if (fs::file_size(log, error) > LOG_HALF_BYTES && !error) fs::rename(log, log.string() + ".old", error);
    std::ofstream(log, std::ios::app) << DateTime::UtcNow().ToIso() << ' ' << line << '\n';
}

std::string WithCheck(const std::string& secret) {
    return secret + " " + ToHex(Sha256(secret)).substr(0, CHECK_DIGITS);
}

/// The secret in a kept text, when it is whole. An older version kept the secret alone.
std::optional<std::string> WholeSecret(const std::string& kept) {
    const size_t space = kept.find(' ');
    std::string secret = kept.substr(0, space);
    const bool whole = space == std::string::npos ? secret.size() == SECRET_DIGITS : kept == WithCheck(secret);
    if (!whole || !std::ranges::all_of(secret, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace

Panels& ThePanels() {
    static Panels panels;
    return panels;
}

void Fail(OUTSIDE_FAULT fault, bool failing) {
    if (failing) {
        faults.insert(fault);
    } else {
        faults.erase(fault);
    }
}

bool Fails(OUTSIDE_FAULT fault) {
    return faults.contains(fault);
}

void Record(std::string_view service, std::string_view event) {
    const std::string line = fmt::format("{}: {}", service, event);
    Log::Debug("{}", line);
    if (!Home().empty()) Append(Home() / "outside.log", line);
}

std::string Recall(const std::string& name) {
    return Home().empty() ? unsaved[name] : std::string(Text::Trim(File::Read(Home() / name).value_or("")));
}

bool Remember(const std::string& name, const std::string& text) {
    if (Home().empty()) {
        unsaved[name] = text;
        return true;
    }
    try {
        File::Write(Home() / name, text + "\n");
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

namespace {

bool KeepSecret(const std::string& name, const std::string& secret) {
    const std::string kept = WithCheck(secret);
    const auto keep = [&](const std::string& file) { return Recall(file) == kept || Remember(file, kept); };
    return keep(name) && keep(name + ".copy");
}

}  // namespace

std::optional<std::string> KeptSecret(const std::string& name) {
    const std::string copy = name + ".copy";
    for (const std::string& kept : {Recall(name), Recall(copy)}) {
        if (const auto secret = WholeSecret(kept)) return KeepSecret(name, *secret) ? secret : std::nullopt;
    }
    // An account hangs on a secret that is there, even when it cannot be read just now or is damaged.
    for (const std::string& kept : {name, copy}) {
        if (std::error_code error; !Home().empty() && fs::exists(Home() / kept, error)) {
            Log::Error("cannot read {}", (Home() / kept).string());
            return std::nullopt;
        }
    }
    const std::string secret = SecureRandomHex(SECRET_DIGITS);
    return KeepSecret(name, secret) ? std::optional(secret) : std::nullopt;
}

}  // namespace brimbo::StandIns
