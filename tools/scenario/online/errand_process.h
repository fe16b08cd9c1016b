#pragma once

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "scenario/child_process.h"

namespace brimbo {

/// A ChildProcess that runs functions for its parent. Being a copy of this program, it has them at the same addresses.
///
///     const int goals = process.Do([](TEAM_TYPE side) { return Score::OfRoom().Of(side); }, TEAM_TYPE::HOME);
class ErrandProcess {
public:
    /// Runs the errand that is waiting, if there is one.
    using Serve = std::function<void()>;

    /// `life` is the child's main loop, and calls Serve again and again.
    ErrandProcess(std::string name, const std::function<void(const Serve&)>& life);

    /// Runs a lambda over there, and returns its result. It captures nothing; its one argument, if any, and its result
    /// are each a std::string or a plain value without pointers. Throws when it does, and when the process has died.
    template <class Work, class... Argument>
    requires(std::is_empty_v<Work> && sizeof...(Argument) <= 1) auto Do(Work, const Argument&... argument) {
        using Result = std::invoke_result_t<Work, Argument...>;
        const Errand errand = []([[maybe_unused]] std::string_view bytes) {
            if constexpr (std::is_void_v<Result>) {
                return Work{}(Unpack<Argument>(bytes)...), std::string();
            } else {
                return Pack(Work{}(Unpack<Argument>(bytes)...));
            }
        };
        [[maybe_unused]] const std::string answer = Run(errand, (std::string() + ... + Pack(argument)));
        if constexpr (!std::is_void_v<Result>) return Unpack<Result>(answer);
    }

    const std::string& Name() const { return _name; }
    /// At once, with no word to anybody.
    void Kill() { _process.Kill(); }

private:
    using Errand = std::string (*)(std::string_view argument);

    /// Two sockets that are connected to each other, and keep messages whole.
    struct Line {
        Line();
        ~Line();
        Line(const Line&) = delete;

        int parent = -1;
        int child = -1;
    };

    static std::string Pack(const std::string& text) { return text; }
    template <class Value>
    static std::string Pack(const Value& value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(Value)>>(value);
        return {bytes.begin(), bytes.end()};
    }
    template <class Value>
    static Value Unpack(std::string_view bytes) {
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::string(bytes);
        } else {
            std::array<char, sizeof(Value)> copy{};
            bytes.copy(copy.data(), copy.size());
            return std::bit_cast<Value>(copy);
        }
    }

    std::string Run(Errand errand, const std::string& argument);
    void ServeOne() const;

    std::string _name;
    Line _line;
    ChildProcess _process;
};

}  // namespace brimbo
