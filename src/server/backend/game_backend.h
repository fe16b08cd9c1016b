/*
 * Declares the object that answers the game's calls, and holds what its handlers share. The
 * constructor fills the table of handlers and Answer looks calls up in it, so the table does not
 * change while calls are being answered. The templates are defined in game_backend.cpp and can be
 * used from there alone.
 */
#pragma once

#include <map>

#include "server/backend/accounts.h"
#include "server/backend/catalog.h"
#include "server/backend/once.h"
#include "server/backend/room_ticket_desk.h"
#include "server/https/exchange.h"

namespace brimbo::server {

/// Answers the calls of protocol/backend/*_calls.h. Safe on any thread.
class GameBackend {
public:
    /// Room tickets are signed with `roomKey`, which the room server reads them with.
    GameBackend(Store& store, Catalog catalog, const std::string& vaultKey, const ServerClock& clock,
                const BackendLimits& limits, std::string roomKey = {}, const RoomTicketTerms& tickets = {});

    /// The request's path is the call's name.
    Reply Answer(const PostRequest& request) const;

    const BackendLimits& Limits() const { return _limits; }

private:
    // What a handler is told of the sender. Nothing in it is checked yet: the ticket is the hash
    // of whatever text was sent.
    struct Caller {
        TicketHash ticket;
        uint32_t address = 0;  // IPv4
    };
    using Handler = std::function<std::string(const Caller& caller, std::string_view body)>;

    void ServeSignIns();
    void ServeLinks();
    void ServeData();
    void ServeEconomy();

    template <class Call, class Rule>
    void Serve(Rule rule);
    template <class Call, class Rule>
    void ServePlayer(Rule rule);
    template <class Call, class Rule>
    void ServeOnce(Rule rule);
    template <class Function, class Rule>
    void ServeFunction(Rule rule);
    std::string KeptOnce(Transaction& db, const std::string& player, const std::optional<std::string>& id,
                         const CallDigest& body, const std::function<std::string()>& act) const;

    // Not owned, so the store must outlive this object.
    Store& _store;
    Catalog _catalog;
    ServerClock _clock;
    BackendLimits _limits;
    Accounts _accounts;
    // Mutable because Answer is const, while issuing a ticket advances the desk's serial and its
    // count per account.
    mutable RoomTicketDesk _tickets;
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace brimbo::server
