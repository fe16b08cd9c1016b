/*
 * Reads whole files and replaces them atomically through a draft. Write fills a randomly named
 * draft beside the target, flushes it to disk and renames it over the target, so a reader finds
 * either the old file or the new one. RemoveDrafts recognises leftovers by the same naming pattern
 * that Write uses, so the two must change together.
 */
#include "base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace brimbo {
namespace {

namespace fs = std::filesystem;

// A draft is named after its file, with this and six random characters behind.
constexpr std::string_view DRAFT_MARK = ".draft-";
// Must equal the number of X characters that Write puts behind the mark.
constexpr size_t DRAFT_RANDOM = 6;

// Accepts "a.json.draft-Ab12Cd", but not a bare ".draft-Ab12Cd" or a name with more or fewer
// characters after the last mark.
bool IsDraft(const fs::path& path) {
    const std::string name = path.filename().string();
    const size_t mark = name.rfind(DRAFT_MARK);
    return mark != std::string::npos && mark > 0 && name.size() == mark + DRAFT_MARK.size() + DRAFT_RANDOM;
}

struct Descriptor {
    explicit Descriptor(int opened) : id(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }
    int id;
};

// write() may take only part of the data, so the loop drops what was taken and goes on. An
// interrupted call drops nothing and is tried again.
bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> File::Read(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.id < 0) return std::nullopt;
    std::string contents;
    char buffer[16 * 1024];
    for (ssize_t count = 0; (count = read(file.id, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(buffer, count);
    }
    return contents;
}

void File::Write(const fs::path& path, std::string_view contents) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    std::string draft = path.string() + std::string(DRAFT_MARK) + "XXXXXX";
    // Replaces the X characters inside `draft`, which from here on holds the real name.
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    // The order matters: the data must be on disk before the rename makes it visible, or a crash
    // could leave the new name on incomplete contents.
    if (file.id < 0 || !WriteAll(file.id, contents) || fsync(file.id) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        if (file.id >= 0) unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
    // The rename itself is only durable once its folder is.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)).id);
}

void File::RemoveDrafts(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsDraft(entry.path())) fs::remove(entry.path(), error);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "brimbo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

}  // namespace brimbo
