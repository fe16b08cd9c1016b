#include "services/profile_save.h"

#include "foundation/popups/popup_manager.h"
#include "online/backend/operation.h"
#include "protocol/backend/economy_calls.h"
#include "services/data_merge.h"

namespace brimbo {
namespace {

/// A game that goes on saving on the other side wins in the end: then the player is offered a retry.
constexpr int MOST_READS = 3;

using Answer = BackendStep::Answer;

struct Attempt {
    ProfileChange change;
    std::string operation;  ///< the step's, for every send of it
    std::optional<TextMap> entries;
    TextMap base;  ///< what the backend held for them, as far as this game knew
    int64_t basedOn = 0;
    int reads = 0;
};
using Shared = std::shared_ptr<Attempt>;

void Start(const Shared& attempt, const Answer& answer);

std::optional<std::string> Find(const TextMap& data, const std::string& key) {
    const auto entry = data.find(key);
    return entry == data.end() ? std::nullopt : std::optional(entry->second);
}

void Remember(Attempt& attempt, TextMap entries) {
    attempt.base.clear();
    for (const auto& [key, value] : entries) {
        if (const auto stored = Find(ServerManager::StoredData(), key)) attempt.base[key] = *stored;
    }
    attempt.entries = std::move(entries);
    attempt.basedOn = ServerManager::DataVersion();
}

bool Make(Attempt& attempt) {
    if (attempt.change.apply && !attempt.change.apply()) return false;
    Remember(attempt, UserManager::GetKeyDic(attempt.change.groups));
    return true;
}

// After the data was read again: the change made over again on it.
void Remake(Attempt& attempt) {
    if (attempt.change.apply) return attempt.entries.reset();
    TextMap merged;
    for (const auto& [key, mine] : *attempt.entries) {
        merged[key] = MergedValue(Find(attempt.base, key), mine, Find(ServerManager::StoredData(), key));
        UserManager::SetKeyValue(key, merged[key]);
    }
    Remember(attempt, std::move(merged));
}

void KeepUnsaved(const TextMap& base, const TextMap& unsaved) {
    for (const auto& [key, mine] : unsaved) {
        const auto theirs = Find(ServerManager::StoredData(), key);
        const std::string kept = MergedValue(Find(base, key), mine, theirs);
        if (kept != theirs) UserManager::SetKeyValue(key, kept);
    }
}

// Reads the data again, after taking back the change. What this game changed elsewhere in the profile and has not
// saved yet, such as celebration slots in a window still open, it keeps over what it reads.
void Reload(const Attempt& attempt, const Answer& then) {
    if (attempt.change.undo) attempt.change.undo();
    TextMap unsaved = UserManager::GetKeyDic(WHOLE_PROFILE);
    for (const auto& [key, value] : *attempt.entries) unsaved.erase(key);
    ServerManager::LoadData([base = ServerManager::StoredData(), unsaved = std::move(unsaved), then](bool loaded) {
        if (loaded) KeepUnsaved(base, unsaved);
        then(loaded);
    });
}

void Reread(const Shared& attempt, const Answer& answer) {
    if (++attempt->reads > MOST_READS) return answer(false);
    Reload(*attempt, [attempt, answer](bool loaded) {
        if (!loaded) return answer(false);
        Remake(*attempt);
        Start(attempt, answer);
    });
}

/// With the balances as the backend has them, which the other game may have spent.
void Tell(const std::string& key, const Answer& answer) {
    ServerManager::GetInventory([key, answer](bool) {
        PopupManager::OkPopUp(key);
        answer(true);
    });
}

void Unaffordable(const Shared& attempt, const Answer& answer) {
    const bool gems = attempt->change.currencies.contains(backend::GEM_KEY);
    Reload(*attempt, [answer, gems](bool) { Tell(gems ? "no_gem" : "no_coin", answer); });
}

void Send(const Shared& attempt, const Answer& answer) {
    const Operation::Scope scope(attempt->operation);
    const auto saved = [attempt, answer](SAVE_RESULT result) {
        switch (result) {
            case SAVE_RESULT::SAVED: return answer(true);
            case SAVE_RESULT::FAILED: return answer(false);
            case SAVE_RESULT::CHANGED: return Reread(attempt, answer);
            case SAVE_RESULT::SHORT: return Unaffordable(attempt, answer);
        }
    };
    ServerManager::SaveData(*attempt->entries, attempt->basedOn, attempt->change.currencies, saved);
}

void Start(const Shared& attempt, const Answer& answer) {
    if (attempt->entries || Make(*attempt)) return Send(attempt, answer);
    Tell(attempt->change.gone, answer);
}

}  // namespace

BackendStep::Request SaveChange(ProfileChange change) {
    const auto attempt = std::make_shared<Attempt>(Attempt{.change = std::move(change)});
    return [attempt](Answer answer) {
        if (attempt->operation.empty()) attempt->operation = Operation::Next();
        attempt->reads = 0;
        Start(attempt, answer);
    };
}

}  // namespace brimbo
