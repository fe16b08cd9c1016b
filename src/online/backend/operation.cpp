/*
 * Numbers a scope's calls through a thread-local slot, which nested scopes save and restore like a
 * stack.
 */
#include "online/backend/operation.h"

#include <utility>

#include "protocol/cipher/secrets.h"

namespace brimbo::Operation {
namespace {

constexpr size_t ID_DIGITS = 32;

thread_local std::optional<Scope::Lent> lent;

}  // namespace

std::string Make() {
    return SecureRandomHex(ID_DIGITS);
}

Scope::Scope(std::string id) : _outer(std::exchange(lent, Lent{std::move(id)})) {}

Scope::~Scope() {
    // The outer scope's count comes back with its id, so its numbering goes on where it stopped.
    lent = std::move(_outer);
}

std::string Next() {
    if (!lent) return Make();
    return ++lent->calls == 1 ? lent->id : lent->id + "-" + std::to_string(lent->calls);
}

}  // namespace brimbo::Operation
