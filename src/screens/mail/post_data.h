#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brimbo {

/// One mail. It may carry any mix of coins, gems, a box and cards.
struct PostData {
    /// The mails in an answer of PlatformNuvel::GetPostList. Nothing when the answer holds no list.
    static std::optional<std::vector<PostData>> ReadList(std::string_view answer);

    /// "500 Coins + 10 Gems", in the player's language.
    std::string Contents() const;
    /// The sprite of the most precious thing in it.
    std::string Icon() const;
    /// False when it names a box or a skin that this version of the game does not have.
    bool IsGrantable() const;

    std::string _mailID;
    std::string _message;
    std::string _box;
    int _coin = 0;
    int _gem = 0;
    std::map<std::string, int> _cards;  ///< By skin id.
};

}  // namespace brimbo
