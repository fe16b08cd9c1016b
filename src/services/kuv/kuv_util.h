#pragma once

#include "base/data_node.h"
#include "base/log.h"
#include "protocol/backend/wire_fields.h"
#include "protocol/cipher/cipher_blob.h"

namespace brimbo::Kuv {

/// The support library's JSON helpers. Mind that the two names read backwards.
class KuvUtil {
public:
    static KuvUtil& instance();

    /// Compact JSON. Empty for null; nothing, and a log line, for a text that is not UTF-8.
    std::optional<std::string> jsonStrToJsonObj(const Json& objJson) const;

    /// Nothing, and a log line, when the text is not such a record. The cipher's zero fill may still be on it.
    template <WireMessage T>
    std::optional<T> jsonObjToJsonStr(std::string_view jsonData) const {
        try {
            return DecodeMessage<T>(WithoutZeroFill(jsonData));
        } catch (const WireError& error) {
            Log::Warning("jsonToDataStr json parser fail : {}", error.what());
            return std::nullopt;
        }
    }

    std::string getDeviceUniqueId() const;
    int32_t getHash(std::string_view org) const;
};

}  // namespace brimbo::Kuv
