/*
 * Sends each log line to a coloured printer on standard error and then to the registered
 * listeners. One mutex guards both the printer and the listener list, and it is held while
 * listeners run. The threshold lives in the printer alone, so listeners also hear lines that are
 * not printed.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace brimbo::Log {
namespace {

spdlog::level::level_enum Severity(Level level) {
    using namespace spdlog::level;
    // Indexed by Level's numeric value, so the order must match the enumeration.
    constexpr level_enum SEVERITIES[] = {debug, info, warn, err, critical};
    return SEVERITIES[static_cast<int>(level)];
}

struct Output {
    Output() {
        printer.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        printer.set_level(Severity(std::getenv("BRIMBO_DEBUG") ? Level::DEBUG : Level::INFO));
    }

    std::mutex lock;
    // The sink does no locking of its own and relies on `lock`.
    spdlog::logger printer{"brimbo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<Listener*> listeners;
};

// Never destroyed: other statics may log while the process exits.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(TheOutput().lock);
    TheOutput().printer.log(Severity(level), message);
    for (const Listener* listener : TheOutput().listeners) listener->_hear(level, message);
}

void Threshold(Level level) {
    TheOutput().printer.set_level(Severity(level));
}

void Fault(std::string_view where, const std::exception& error) {
    Write(Level::FAULT, fmt::format("{}: {}", where, error.what()));
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock lock(TheOutput().lock);
    TheOutput().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a Write in progress on another thread, so `_hear` is not destroyed while it is
    // being called.
    const std::scoped_lock lock(TheOutput().lock);
    std::erase(TheOutput().listeners, this);
}

}  // namespace brimbo::Log
