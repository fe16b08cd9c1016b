/*
 * Talks to the maker's address, where calls travel as encrypted forms, and checks bans, mail and
 * coupons. The operator desk sets up what a test needs; Call then seals a request with the pass
 * phrase, posts it and opens the answer, which is mostly compared as exact text. Post is used by
 * itself where the HTTP status or a damaged form is the point.
 */
#include <gtest/gtest.h>

#include "protocol/backend/maker_form.h"
#include "protocol/cipher/cipher_blob.h"
#include "scenario/backend_caller.h"
#include "scenario/test_server.h"

namespace brimbo {
namespace {

struct Maker : testing::Test {
    HttpResponse Post(std::string body) const {
        const ServerAccess& access = server.Access();
        return HttpClient().Send({.url = access.makerUrl, .body = body, .trustedCertificate = access.certificate});
    }
    std::string Form(const MakerCall& call) const { return EncodeMakerForm(call, server.Access().passPhrase); }
    std::string Call(const std::string& function, const std::string& request) const {
        const std::string blob = Post(Form({"brimbo", function, request})).body;
        // The opened text can end in a fill of zeros, which is stripped here. An answer that does
        // not open as a blob is returned as it came, so a failed comparison still shows it.
        return std::string(WithoutZeroFill(OpenBlob(blob, server.Access().passPhrase).value_or(blob)));
    }
    std::string Redeem(const std::string& player, const std::string& code) const {
        return Call("confirmCoupon", fmt::format(R"({{"userId":"{}","coupon":"{}"}})", player, code));
    }
    static std::string About(const std::string& player) { return fmt::format(R"({{"userId":"{}"}})", player); }
    static std::string Refusal(int detail) { return fmt::format(R"({{"success":false,"detail":{}}})", detail); }

    TestServer server;
    // Only the ids are kept: these requests name the player in their JSON and carry no ticket.
    std::string ann = BackendCaller(server.Access()).Join("ZOT-ann");
    std::string bob = BackendCaller(server.Access()).Join("ZOT-bob");
};

TEST_F(Maker, OnlyABannedPlayerIsASuccess) {
    server.Desk().Ban(server::PlayerCode{ann});
    EXPECT_EQ(Call("getBannedUser", About(ann)), R"({"success":true})");
    EXPECT_EQ(Call("getBannedUser", About(bob)), R"({"success":false})");
}

TEST_F(Maker, MailIsListedForItsOwnerAndDeletedOnce) {
    const std::string first = server.Desk().SendMail(server::PlayerCode{ann}, {.coins = 500}, "환영 \"hi\"");
    const std::string second = server.Desk().SendMail(server::PlayerCode{ann}, {.cards = {{"maid", 3}}});
    EXPECT_EQ(
        Call("getMailList", About(ann)),
        fmt::format(R"({{"success":true,"result":[{{"mailId":"{}","message":"환영 \"hi\"","item":{{"coin":500}}}},)"
                    R"({{"mailId":"{}","message":"","item":{{"card":"maid","count":3}}}}]}})",
                    first, second));
    EXPECT_EQ(Call("getMailList", About(bob)), R"({"success":true,"result":[]})");

    const auto deletes = [&](const std::string& list) {
        return Call("deleteMail", R"({"mailId":[)" + list + "]}") == R"({"success":true})";
    };
    EXPECT_FALSE(deletes(""));
    EXPECT_TRUE(deletes('"' + first + '"'));
    EXPECT_FALSE(deletes('"' + first + '"'));
    // The mail that still exists stands first, so deleting one by one would remove it before the
    // missing one is met.
    EXPECT_FALSE(deletes('"' + second + "\",\"" + first + '"'));
    EXPECT_TRUE(deletes('"' + second + '"')) << "the refused request must have left it alone";
}

TEST_F(Maker, EveryCouponRefusalSaysWhy) {
    const server::Gift gift{.coins = 100, .gems = 5, .cards = {{"maid", 3}}};
    server.Desk().AddCoupon({.code = "LAUNCH-A", .promotion = "launch"}, gift);
    server.Desk().AddCoupon({.code = "LAUNCH-B", .promotion = "launch", .uses = 5}, gift);
    const std::string granted = R"({"success":true,"detail":0,"item":{"coin":100,"gem":5,"maid":3}})";

    // Detail 3 answers an unknown code and an unknown player alike.
    EXPECT_EQ(Redeem(ann, "LAUNCH"), Refusal(3));
    EXPECT_EQ(Redeem("NOBODY", "LAUNCH-A"), Refusal(3));
    EXPECT_EQ(Redeem(ann, "launch-a"), granted);
    // Ann took the only use of this coupon, as its uses were left at the default.
    EXPECT_EQ(Redeem(bob, "LAUNCH-A"), Refusal(1));
    // This one has uses left, but Ann has already had a gift from the same promotion.
    EXPECT_EQ(Redeem(ann, "LAUNCH-B"), Refusal(2));
    EXPECT_EQ(Redeem(bob, "LAUNCH-B"), granted);
    // Four of the five uses remain, so detail 1 also means that this player has redeemed this very
    // coupon.
    EXPECT_EQ(Redeem(bob, "launch-b"), Refusal(1));
}

TEST_F(Maker, RacingPlayersGetExactlyTheUsesThatACouponHas) {
    const std::string code = server.Desk().AddCoupon({.uses = 3}, {.gems = 1});
    std::atomic<int> granted = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < 12; ++i) {
        const std::string player = BackendCaller(server.Access()).Join(fmt::format("ZOT-{}", i));
        // Any answer but detail 1 counts as granted, so an unexpected failure would push the count
        // past 3. The id is copied because the loop's own string may be gone before the thread
        // reads it.
        players.emplace_back([&, player] { granted += Redeem(player, code) != Refusal(1); });
    }
    players.clear();
    EXPECT_EQ(granted, 3);
}

TEST_F(Maker, ReadsTheRawBodyAndTurnsAwayWhatIsWrong) {
    // Longer than the HTTP library lets a form be, and certain to have "+" in its blob.
    const std::string text(9000, 'x');
    EXPECT_NE(Call("cryptTest", R"({"testInt":1,"testDouble":2.5,"testStr":")" + text + "\"}").find(text), text.npos);

    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {EncodeMakerForm({"brimbo", "getMailList", About(ann)}, "another phrase"), 400},
        {Form({"brimbo", "getMailList", "not JSON"}), 400},
        {Form({"brimbo", "confirmCoupon", About(ann)}), 400},
        {Form({"brimbo", "deleteMail", R"({"mailId":[1]})"}), 400},
        {Form({"brimbo", "dropTables", "{}"}), 404},
        {Form({"kuvTest", "getMailList", About(ann)}), 404},
    };
    // Post and not Call, which returns the body and drops the status.
    for (const auto& [body, status] : cases) EXPECT_EQ(Post(body).status, status) << body;
}

TEST_F(Maker, TheOperatorCannotSendWhatTheGameWouldLose) {
    // In order: nothing at all, a negative amount, two kinds in one mail, an unknown card and an
    // unknown box. A coupon may mix kinds, as the gift of coins, gems and cards in the coupon test
    // does.
    for (const server::Gift& gift : std::vector<server::Gift>{
             {}, {.coins = -1}, {.coins = 1, .gems = 1}, {.cards = {{"zebra", 1}}}, {.box = "toy_box"}}) {
        EXPECT_THROW(server.Desk().SendMail(server::PlayerCode{ann}, gift), std::runtime_error);
    }
    EXPECT_THROW(server.Desk().SendMail(server::PlayerName{"nobody"}, {.coins = 1}), std::runtime_error);
    EXPECT_THROW(server.Desk().AddCoupon({}, {.box = "world_box"}), std::runtime_error);
    EXPECT_THROW(server.Desk().MinVersion("1.4"), std::runtime_error);
    server.Desk().AddCoupon({.code = "TWICE"}, {.coins = 1});
    // Codes are compared without regard to case, so this is the same coupon.
    EXPECT_THROW(server.Desk().AddCoupon({.code = "twice"}, {.coins = 2}), std::runtime_error);
}

}  // namespace
}  // namespace brimbo
