#pragma once

#include "protocol/backend/wire_fields.h"

namespace brimbo {

/// Everything a game needs to reach one server: the "server" object of a player's settings.json.
struct ServerAccess {
    std::string backendUrl;
    std::string makerUrl;
    std::string rooms;        // "host:port"
    std::string certificate;  // PEM text; when empty, the system's authorities are trusted instead
    std::string passPhrase;

    void Fields(WireFields& field) {
        field("backend_url", backendUrl);
        field("maker_url", makerUrl);
        field("rooms", rooms);
        field("certificate", certificate);
        field("pass_phrase", passPhrase);
    }
};

}  // namespace brimbo
