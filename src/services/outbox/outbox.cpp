#include "services/outbox/outbox.h"

#include "online/backend/operation.h"

namespace brimbo::Outbox {
namespace {

std::optional<std::string> Find(const TextMap& data, const std::string& key) {
    const auto entry = data.find(key);
    return entry == data.end() ? std::nullopt : std::optional(entry->second);
}

void SendGrant(const Posting& posting, const BackendStep::Answer& answer) {
    const Operation::Scope scope(posting.operation);
    ServerManager::AddCurrency(posting.type, posting.amount, [posting, answer](bool paid) {
        if (paid) OUTBOX_FILE.Remove(posting);
        answer(paid);
    });
}

// The profile was read at the sign-in, before the backend had what was sent again: what it holds now of that, the
// profile takes. Had it carried it out before, it answered from what it kept, and the profile has it already.
void TakeWhatIsStored(const TextMap& entries) {
    for (const auto& [key, value] : entries) {
        if (Find(ServerManager::StoredData(), key) == value) UserManager::SetKeyValue(key, value);
    }
}

BackendStep::Request Resent(const Posting& posting) {
    if (posting.kind == POSTING_KIND::GRANT) return [posting](auto answer) { SendGrant(posting, answer); };
    ProfileChange change = MatchResult(posting.win, posting.points, posting.league, posting.currencies);
    change.saved = [entries = posting.entries] { TakeWhatIsStored(entries); };
    return ResendChange(std::move(change), posting);
}

void ResumeFrom(std::vector<Posting> left, UICallback onDone) {
    if (left.empty()) return onDone();
    const Posting next = left.front();
    left.erase(left.begin());
    // One that a limit of the server refuses stays in the journal for the next start, and the rest go on.
    const auto goOn = [left = std::move(left), onDone] { ResumeFrom(left, onDone); };
    BackendStep::Run(Resent(next), goOn, goOn);
}

}  // namespace

ProfileChange MatchResult(bool win, int points, int league, ServerManager::Cards currencies) {
    const auto book = [=] {
        UserManager::AddGameResult(win, points, league);
        return true;
    };
    return {.groups = {.league = true, .etc = true},
            .apply = book,
            .undo = [] { UserManager::_leagueUp = UserManager::_leagueDown = false; },
            .currencies = std::move(currencies),
            .outbox = Posting{.kind = POSTING_KIND::MATCH_RESULT, .win = win, .points = points, .league = league}};
}

BackendStep::Request Grant(COIN_TYPE type, int amount, UICallback posted) {
    const auto posting =
        std::make_shared<Posting>(Posting{.kind = POSTING_KIND::GRANT, .type = type, .amount = amount});
    return [posting, posted = std::move(posted)](BackendStep::Answer answer) {
        if (posting->operation.empty()) {
            posting->player = ServerManager::UserID();
            posting->operation = Operation::Next();
            OUTBOX_FILE.Write(*posting);
            if (posted) posted();
        }
        SendGrant(*posting, answer);
    };
}

void Resume(UICallback onDone) {
    std::vector<Posting> mine = OUTBOX_FILE.Read();
    std::erase_if(mine, [](const Posting& posting) { return posting.player != ServerManager::UserID(); });
    ResumeFrom(std::move(mine), std::move(onDone));
}

}  // namespace brimbo::Outbox
