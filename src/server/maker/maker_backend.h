#pragma once

#include "server/backend/accounts.h"
#include "server/https/exchange.h"

namespace brimbo::server {

class Store;

/// Bans, mail and coupons, behind the encrypted form of protocol/backend/maker_form.h. Safe on any thread.
class MakerBackend {
public:
    MakerBackend(Store& store, std::string passPhrase, ServerClock clock, const OperationRules& operations = {});

    Reply Answer(std::string_view body) const;

private:
    Store& _store;
    std::string _passPhrase;
    ServerClock _clock;
    OperationRules _operations;
};

}  // namespace brimbo::server
