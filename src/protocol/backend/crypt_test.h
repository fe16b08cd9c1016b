#pragma once

#include "protocol/backend/wire_fields.h"

// The maker's function "cryptTest" echoes its request, which proves the cipher in both directions.
namespace brimbo {

struct CryptTestRequest {
    std::string testStr;
    int testInt = 0;
    double testDouble = 0;

    void Fields(WireFields& field) {
        field("testStr", testStr);
        field("testInt", testInt);
        field("testDouble", testDouble);
    }
};

struct CryptTestResponse {
    bool success = false;
    CryptTestRequest detail;

    void Fields(WireFields& field) {
        field("success", success);
        field("detail", detail);
    }
};

}  // namespace brimbo
