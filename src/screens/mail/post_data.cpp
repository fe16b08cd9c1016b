/*
 * Turns the server's mail answer into records and describes each one for its row. ReadList drives
 * the parsing through ReadMail; Contents and Icon both depend on IsGrantable, so a mail with an
 * unknown box or skin is shown without its name or picture.
 */
#include "screens/mail/post_data.h"

#include <nlohmann/json.hpp>

#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/json_fields.h"
#include "screens/widgets/skin_icon.h"

namespace brimbo {
namespace {

using JsonFields::Member;

/// A mail gives, and never takes.
int Amount(const Json& item, std::string_view key) {
    // A negative amount becomes 0: -50 coins reads as none.
    return std::max(JsonFields::Int(Member(item, key)), 0);
}

PostData ReadMail(const Json& mail) {
    const Json& item = Member(mail, "item");
    PostData data{._mailID = JsonFields::String(Member(mail, "mailId")),
                  ._message = JsonFields::String(Member(mail, "message")),
                  ._box = JsonFields::String(Member(item, "box")),
                  ._coin = Amount(item, "coin"),
                  ._gem = Amount(item, "gem")};
    const std::string skin = JsonFields::String(Member(item, "card"));
    // A skin with no positive count is left out altogether, so a mail's cards never hold a zero
    // entry.
    if (!skin.empty() && Amount(item, "count") > 0) data._cards[skin] = Amount(item, "count");
    return data;
}

}  // namespace

std::optional<std::vector<PostData>> PostData::ReadList(std::string_view answer) {
    const Json root = JsonFields::Parse(answer);
    const Json& result = Member(root, "result");
    // No array means a failed answer, which callers must tell apart from an empty array, a mailbox
    // without mail.
    if (!result.is_array()) return std::nullopt;
    std::vector<PostData> mails;
    for (const Json& mail : result) {
        // An entry that is not an object is skipped, and the rest of the list is kept.
        if (mail.is_object()) mails.push_back(ReadMail(mail));
    }
    return mails;
}

// Joins what the mail holds, in a fixed order: 200 coins and three cards of a skin give "200", the
// word for coins, " + ", the skin's name and "X 3". A mail with nothing in it gives an empty text.
std::string PostData::Contents() const {
    std::vector<std::string> parts;
    if (_coin > 0) parts.push_back(fmt::format("{0} {1}", _coin, StringManager::GetString("coin")));
    if (_gem > 0) parts.push_back(fmt::format("{0} {1}", _gem, StringManager::GetString("gem")));
    // A later version's box or skin has no name here.
    const auto name = [&](const std::string& id) { return IsGrantable() ? StringManager::GetString(id) : "???"; };
    if (!_box.empty()) parts.push_back(name(_box));
    for (const auto& [skin, count] : _cards) parts.push_back(fmt::format("{0} X {1}", name(skin), count));
    return fmt::format("{}", fmt::join(parts, " + "));
}

std::string PostData::Icon() const {
    // Comes first, since the paths below are built from ids that must be known.
    if (!IsGrantable()) return "Raw/UI/Icon/help";
    // One picture stands for the whole mail, so the order is a ranking: a box with 500 coins shows
    // the box.
    if (!_box.empty()) return "Raw/UI/Icon/Box/" + _box;
    if (!_cards.empty()) return SkinIcon::SpritePath(_cards.begin()->first);
    if (_gem > 0) return "Raw/UI/Icon/gem";
    return _coin > 0 ? "Raw/UI/Icon/coin" : "Raw/UI/Icon/mail";
}

// A mail without a box or cards passes, as there is no id to look up. One unknown id is enough to
// fail the whole mail.
bool PostData::IsGrantable() const {
    const auto known = [](const auto& cards) { return DataManager::GetSkinData().Contains(cards.first); };
    return (_box.empty() || DataManager::GetBoxData(_box)) && std::ranges::all_of(_cards, known);
}

}  // namespace brimbo
