// One save of a change, from the player's press to its end. Each attempt (the first, or a retry that the player asked
// for) goes on from the state where the last one stopped:
//
//     UNMADE  the change is to be made on the profile as it stands. Made, it is MADE and sent; when it can no longer
//             be made, having been made on another game of the account, it is DONE.
//     MADE    its entries are what is sent. A failure leaves it MADE, so a retry sends the same, byte for byte, under
//             the same operation id: if the backend had carried it out, it answers from what it kept.
//     STALE   the backend refused it because another game saved first, and kept nothing. The data is read again, and
//             the change made again on it (UNMADE), or merged into it value by value (MADE), and sent again: quietly,
//             up to MOST_READS times in an attempt. Past them, the player is told that another device keeps saving.
//     DONE    saved; or a price that can no longer be paid, undone and told; or made elsewhere.
#include "services/profile_save.h"

#include "foundation/popups/popup_manager.h"
#include "online/backend/operation.h"
#include "protocol/backend/economy_calls.h"
#include "services/data_merge.h"
#include "services/priced.h"

namespace brimbo {
namespace {

/// A game that goes on saving on the other side wins in the end: then the player is offered a retry.
constexpr int MOST_READS = 3;

using Answer = BackendStep::Answer;

std::optional<std::string> Find(const TextMap& data, const std::string& key) {
    const auto entry = data.find(key);
    return entry == data.end() ? std::nullopt : std::optional(entry->second);
}

class Save : public std::enable_shared_from_this<Save> {
public:
    enum class STATE { UNMADE, MADE, STALE, DONE };

    explicit Save(ProfileChange change) : _change(std::move(change)) {}

    /// As an earlier life of the game left it: made and sent.
    void Sent(const Posting& sent) {
        _operation = sent.operation;
        _entries = sent.entries;
        _base = sent.base;
        _basedOn = sent.basedOn;
        _state = STATE::MADE;
    }

    // The answer goes along from step to step, and is never kept here: it holds what retries the step, which holds
    // this.
    void Attempt(const Answer& answer) {
        if (_operation.empty()) _operation = Operation::Next();
        _reads = 0;
        Step(answer);
    }

private:
    void Step(const Answer& answer) {
        switch (_state) {
            case STATE::UNMADE: return Make(answer);
            case STATE::MADE: return Send(answer);
            case STATE::STALE: return Reread(answer);
            case STATE::DONE: return answer(true);
        }
    }

    void Make(const Answer& answer) {
        if (_change.apply && !_change.apply()) return Gone(answer);
        Capture(_change.entries ? _change.entries() : UserManager::GetKeyDic(_change.groups));
        Send(answer);
    }

    // What this game made them from, and the version that the change is made on.
    void Capture(TextMap entries) {
        _base = BasesOf(entries);
        _entries = std::move(entries);
        _basedOn = ServerManager::DataVersion();
        _state = STATE::MADE;
        Post();
    }

    void Send(const Answer& answer) {
        const Operation::Scope scope(_operation);
        const auto sent = [self = shared_from_this(), answer](SAVE_RESULT result) { self->OnSent(result, answer); };
        if (_change.send) return _change.send(_entries, _basedOn, sent);
        ServerManager::SaveData(_entries, _basedOn, _change.currencies, sent);
    }

    void OnSent(SAVE_RESULT result, const Answer& answer) {
        switch (result) {
            case SAVE_RESULT::SAVED: return Saved(answer);
            case SAVE_RESULT::FAILED: return answer(false);
            case SAVE_RESULT::CHANGED: return Stale(answer);
            case SAVE_RESULT::SHORT: return Unaffordable(answer);
        }
    }

    void Saved(const Answer& answer) {
        Finish();
        if (_change.saved) _change.saved();
        answer(true);
    }

    void Stale(const Answer& answer) {
        _state = STATE::STALE;
        if (_change.undo) _change.undo();
        if (++_reads > MOST_READS) return BackendStep::AnswerStale(answer);
        Reread(answer);
    }

    void Reread(const Answer& answer) {
        Reload([self = shared_from_this(), answer](bool loaded) {
            if (!loaded) return answer(false);
            self->Remake();
            self->Step(answer);
        });
    }

    // On the data as read again: made again from the start, or this game's values merged with what the other saved.
    void Remake() {
        if (_change.apply) {
            _state = STATE::UNMADE;
            return;
        }
        TextMap merged;
        for (const auto& [key, mine] : _entries) {
            merged[key] = MergedValue(Find(_base, key), mine, Find(ServerManager::StoredData(), key));
            UserManager::SetKeyValue(key, merged[key]);
        }
        Capture(std::move(merged));
    }

    void Unaffordable(const Answer& answer) {
        Finish();
        if (_change.undo) _change.undo();
        const COIN_TYPE type = _change.currencies.contains(backend::GEM_KEY) ? COIN_TYPE::SPECIAL : COIN_TYPE::DEFAULT;
        Reload([type, answer](bool) { Tell(std::string(Priced::ShortText(type)), answer); });
    }

    void Gone(const Answer& answer) {
        Finish();
        if (_change.gone.empty()) return answer(true);
        Tell(_change.gone, answer);
    }

    /// With the balances as the backend has them, which the other game may have spent.
    static void Tell(const std::string& key, const Answer& answer) {
        ServerManager::GetInventory([key, answer](bool) {
            PopupManager::OkPopUp(key);
            answer(true);
        });
    }

    void Finish() {
        _state = STATE::DONE;
        if (_change.outbox) OUTBOX_FILE.Remove(Posted());
    }

    // Reads the data again. What this game changed elsewhere in the profile and has not saved yet, such as celebration
    // slots in a window still open, it keeps over what it reads; a value that it only holds where the backend had
    // none, it gives up for another game's.
    void Reload(const Answer& then) const {
        TextMap unsaved = UserManager::GetKeyDic(WHOLE_PROFILE);
        for (const auto& [key, value] : _entries) unsaved.erase(key);
        // Taken before the capture below: the members of a closure are made in no order that one may rely on.
        TextMap base = BasesOf(unsaved);
        ServerManager::LoadData([base = std::move(base), unsaved = std::move(unsaved), then](bool loaded) {
            if (loaded) KeepUnsaved(base, unsaved);
            then(loaded);
        });
    }

    static TextMap BasesOf(const TextMap& entries) {
        TextMap bases;
        for (const auto& [key, value] : entries) {
            if (const auto base = ServerManager::BaseOf(key)) bases[key] = *base;
        }
        return bases;
    }

    static void KeepUnsaved(const TextMap& base, const TextMap& unsaved) {
        for (const auto& [key, mine] : unsaved) {
            const auto theirs = Find(ServerManager::StoredData(), key);
            const std::string kept = MergedValue(Find(base, key), mine, theirs);
            if (kept != theirs) UserManager::SetKeyValue(key, kept);
        }
    }

    /// Written before each send, so that a game that quits or is killed meanwhile sends the same at its next start.
    void Post() const {
        if (_change.outbox) OUTBOX_FILE.Write(Posted());
    }

    Posting Posted() const {
        Posting posting = *_change.outbox;
        posting.player = ServerManager::UserID();
        posting.operation = _operation;
        posting.entries = _entries;
        posting.base = _base;
        posting.basedOn = _basedOn;
        posting.currencies = _change.currencies;
        return posting;
    }

    ProfileChange _change;
    STATE _state = STATE::UNMADE;
    std::string _operation;  ///< the step's, for every send of it
    TextMap _entries;
    TextMap _base;
    int64_t _basedOn = 0;
    int _reads = 0;  ///< in this attempt
};

BackendStep::Request Attempts(const std::shared_ptr<Save>& save) {
    return [save](const Answer& answer) { save->Attempt(answer); };
}

}  // namespace

BackendStep::Request SaveChange(ProfileChange change) {
    return Attempts(std::make_shared<Save>(std::move(change)));
}

BackendStep::Request ResendChange(ProfileChange change, const Posting& sent) {
    const auto save = std::make_shared<Save>(std::move(change));
    save->Sent(sent);
    return Attempts(save);
}

}  // namespace brimbo
