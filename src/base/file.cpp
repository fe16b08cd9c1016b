#include "base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace brimbo {
namespace {

namespace fs = std::filesystem;

struct Descriptor {
    explicit Descriptor(int opened) : id(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }
    int id;
};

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
    std::string draft = path.string() + ".XXXXXX";
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (file.id < 0 || !WriteAll(file.id, contents) || fsync(file.id) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        if (file.id >= 0) unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
    // The rename itself is only durable once its folder is.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)).id);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "brimbo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace brimbo
