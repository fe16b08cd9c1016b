// brimbo-server: runs a server, and feeds it. See docs/server.md.
#include <signal.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "base/program.h"
#include "base/text.h"
#include "server/game_server.h"
#include "server/open_files.h"
#include "server/operator_desk.h"
#include "server/serve_options.h"
#include "server/server_home.h"

namespace brimbo::server {
namespace {

constexpr int DEFAULT_PORT = 7447;
constexpr int MAX_PORT = 65535;

// One object serves all commands. The options write into its fields while the command line is
// parsed and the callbacks read them by reference, so it has to outlive the parse.
struct Arguments {
    ServerOptions server{.port = DEFAULT_PORT};
    // Optional, because its presence is how RecipientOf tells --code from --name.
    std::optional<std::string> code;
    std::string name;
    bool everyone = false;
    std::string message;
    Gift gift;
    CouponTerms coupon;
    bool lift = false;
    std::string version;
};

// Blocks its thread until a stop signal comes. The server is a local object, so it is torn down on
// return, after "stopping" is logged.
void Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below ever sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit the mask of the thread that starts them. If this came after the server
    // was built, a signal could land on one of its threads and end the process without any
    // teardown.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Log::Info("open files: up to {}", RaiseOpenFileLimit());
    const GameServer server(options);
    server.Publish();
    Log::Info("listening on {} (rooms on UDP {})", server.Access().backendUrl, server.Access().rooms);
    Log::Info("players use {} as their settings.json", ServerHome::ClientSettingsIn(options.home).string());
    int received = 0;
    // A blocked signal stays pending, so a SIGINT that arrived during startup is picked up here at
    // once.
    sigwait(&stopSignals, &received);
    Log::Info("stopping");
}

// The returned command belongs to `app`. Every command gets its own --home, but all of them write
// to the same field, which works because a run has a single command.
CLI::App& AddCommand(CLI::App& app, Arguments& args, const char* name, const char* help) {
    CLI::App& command = *app.add_subcommand(name, help);
    command.add_option("--home", args.server.home, "The server's folder")->type_name("DIR")->required();
    return command;
}

// `gift` is captured by reference and filled during the parse, so it must live until then.
void AddGiftOptions(CLI::App& command, Gift& gift) {
    const auto addCards = [&gift](const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::vector<std::string> parts = Text::Split(entry, ':');
            const auto count = Text::Parse<int>(parts.back());
            // "maid:3" splits into "maid" and "3" and passes. "maid:x" has no number and "a:b:3"
            // has three parts, so both are refused as a usage error.
            if (parts.size() != 2 || !count) throw CLI::ValidationError("--cards", "write it like maid:3");
            // Assigns rather than adds: "maid:3 maid:5" leaves 5 cards, not 8.
            gift.cards[parts.front()] = *count;
        }
    };
    command.add_option("--coins", gift.coins, "Coins to give");
    command.add_option("--gems", gift.gems, "Gems to give");
    command.add_option_function<std::vector<std::string>>("--cards", addCards, "Skin cards to give, like maid:3")
        ->type_name("SKIN:COUNT");
}

// Exactly one of --code and --name, and --all where it is given.
void AddRecipient(CLI::App& command, Arguments& args, bool everyone) {
    // The group demands exactly one of its options, so giving none or two ends the parse with an
    // error before a callback runs.
    CLI::App& recipient = *command.add_option_group("player")->require_option(1);
    recipient.add_option("--code", args.code, "The player code in their options window");
    recipient.add_option("--name", args.name, "Their display name, in any case or form");
    if (everyone) recipient.add_flag("--all", args.everyone, "Every player who has an account now");
}

// Relies on the rule of AddRecipient: without a code, a name must have been given. With --all
// neither is set, so callers that offer it test `everyone` first.
WhichPlayer RecipientOf(const Arguments& args) {
    if (args.code) return PlayerCode{*args.code};
    return PlayerName{args.name};
}

void AddServe(CLI::App& app, Arguments& args) {
    CLI::App& command = AddCommand(app, args, "serve", "Run the rooms and both backends until SIGINT or SIGTERM");
    command.add_option("--host", args.server.host, "The name or IPv4 address that players connect to")
        ->capture_default_str();
    command.add_option("--port", args.server.port, "TCP for the backends and UDP for the rooms; 0 takes free ones")
        ->check(CLI::Range(0, MAX_PORT))
        ->capture_default_str();
    AddLimitOptions(command, args.server.limits);
    // The callback runs inside the parse, so for this command the parse does not return until the
    // server has stopped.
    command.callback([&args] { Serve(args.server); });
}

void AddMail(CLI::App& app, Arguments& args) {
    CLI::App& command = AddCommand(app, args, "mail", "Send a mail with coins, gems, a box or one skin's cards");
    AddRecipient(command, args, true);
    command.add_option("--message", args.message, "The mail's title");
    AddGiftOptions(command, args.gift);
    command.add_option("--box", args.gift.box, "A box to give, like world_box");
    command.callback([&args] {
        OperatorDesk desk(args.server.home);
        // Has to be asked before RecipientOf, which would otherwise answer with an empty name.
        if (args.everyone) {
            fmt::print("sent to {} players\n", desk.SendMailToAll(args.gift, args.message));
        } else {
            fmt::print("{}\n", desk.SendMail(RecipientOf(args), args.gift, args.message));
        }
    });
}

void AddCoupon(CLI::App& app, Arguments& args) {
    CLI::App& command = AddCommand(app, args, "coupon", "Make a coupon for coins, gems and cards, and print its code");
    // This --code goes to the coupon's terms, not to args.code, which names a player in other
    // commands.
    command.add_option("--code", args.coupon.code, "What players type; random when left out");
    command.add_option("--uses", args.coupon.uses, "How many players can use it")->capture_default_str();
    command.add_option("--promotion", args.coupon.promotion, "A player gets only one coupon of each promotion");
    AddGiftOptions(command, args.gift);
    command.callback([&args] { fmt::print("{}\n", OperatorDesk(args.server.home).AddCoupon(args.coupon, args.gift)); });
}

void AddBan(CLI::App& app, Arguments& args) {
    CLI::App& command = AddCommand(app, args, "ban", "Ban a player, or lift a ban");
    AddRecipient(command, args, false);
    command.add_flag("--lift", args.lift, "Let the player back in");
    // The flag is inverted: a plain "ban" passes true and "ban --lift" passes false.
    command.callback([&args] { OperatorDesk(args.server.home).Ban(RecipientOf(args), !args.lift); });
}

void AddMinVersion(CLI::App& app, Arguments& args) {
    CLI::App& command = AddCommand(app, args, "min-version", "Make older games ask their players to update");
    // Without leading dashes the name makes a positional argument, as in "min-version 1.3.2".
    command.add_option("version", args.version, "Like 1.3.2; 0.0.0 lets every game in")->required();
    command.callback([&args] { OperatorDesk(args.server.home).MinVersion(args.version); });
}

int Run(int argc, char** argv) {
    Arguments args;
    CLI::App app("The Brimbo server. The commands other than serve also work while it runs.", "brimbo-server");
    app.require_subcommand(1);
    // The functions share one signature, which lets them stand in a list. A new command needs the
    // same parameters and a place here.
    for (const auto add : {AddServe, AddMail, AddCoupon, AddBan, AddMinVersion}) add(app, args);
    // Parsing also does the work, through the callback of the chosen command. The macro catches
    // CLI11's own parse errors, prints them and returns their exit code from Run; other exceptions
    // pass on to RunProgram.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brimbo::server

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-server", [=] { return brimbo::server::Run(argc, argv); });
}
