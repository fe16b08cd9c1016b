#include "scenario/online/errand_process.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace brimbo {
namespace {

constexpr size_t MAX_MESSAGE_BYTES = 16 * 1024;
constexpr int LIFE_CHECK_MILLISECONDS = 100;

// An answer starts with one of these.
constexpr char DONE = '+';
constexpr char FAILED = '-';

void Send(int socket, std::string_view message) {
    send(socket, message.data(), message.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Receive(int socket, int waitMilliseconds) {
    pollfd waiting{socket, POLLIN};
    if (poll(&waiting, 1, waitMilliseconds) <= 0) return std::nullopt;
    std::string message(MAX_MESSAGE_BYTES, '\0');
    const ssize_t size = recv(socket, message.data(), message.size(), 0);
    if (size <= 0) return std::nullopt;
    message.resize(size);
    return message;
}

}  // namespace

ErrandProcess::Line::Line() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a line to a child process");
    }
    parent = ends[0];
    child = ends[1];
}

ErrandProcess::Line::~Line() {
    close(parent);
    close(child);
}

ErrandProcess::ErrandProcess(std::string name, const std::function<void(const Serve&)>& life)
    : _name(std::move(name)), _process([&] {
          life([this] { ServeOne(); });
          return EXIT_SUCCESS;
      }) {}

std::string ErrandProcess::Run(Errand errand, const std::string& argument) {
    Send(_line.parent, Pack(errand) + argument);
    std::optional<std::string> answer;
    while (!(answer = Receive(_line.parent, LIFE_CHECK_MILLISECONDS))) {
        if (!_process.IsRunning()) throw std::runtime_error(fmt::format("{} ended with {}", _name, _process.Wait()));
    }
    if (answer->front() == FAILED) throw std::runtime_error(fmt::format("{}: {}", _name, answer->substr(1)));
    return answer->substr(1);
}

void ErrandProcess::ServeOne() const {
    const std::optional<std::string> request = Receive(_line.child, 0);
    if (!request) return;
    try {
        Send(_line.child, DONE + Unpack<Errand>(*request)(request->substr(sizeof(Errand))));
    } catch (const std::exception& error) {
        Send(_line.child, FAILED + std::string(error.what()));
    }
}

}  // namespace brimbo
