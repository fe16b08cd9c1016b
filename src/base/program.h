#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace brimbo {

/// The body of a main: what `run` throws becomes one line on standard error and a failing exit code.
template <class Run>
int RunProgram(std::string_view name, Run&& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace brimbo
