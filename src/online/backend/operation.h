// The operation ids that make a backend call count once, however often it is sent (see OPERATION_KEY). A step makes
// one when it first runs and lends it to the calls of each attempt:
//
//     const Operation::Scope scope(id);
//     ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 100, answer);
#pragma once

#include <optional>
#include <string>

namespace brimbo::Operation {

/// Unlike any other, on this game or another.
std::string Make();

/// Lends `id` to the calls that this thread sends until the scope ends. An inner scope lends its own meanwhile.
class Scope {
public:
    explicit Scope(std::string id);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    struct Lent {
        std::string id;
        int calls = 0;
    };

private:
    std::optional<Lent> _outer;
};

/// For the next call that changes the books: the scope's id for the first, that id and "-2" for a second in the same
/// attempt, and so on, so that each attempt numbers them alike. Outside any scope, a fresh id.
std::string Next();

}  // namespace brimbo::Operation
