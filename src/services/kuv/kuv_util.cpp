#include "services/kuv/kuv_util.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "online/outside/outside.h"

namespace brimbo::Kuv {

KuvUtil& KuvUtil::instance() {
    static KuvUtil util;
    return util;
}

std::optional<std::string> KuvUtil::jsonStrToJsonObj(const Json& objJson) const {
    try {
        return objJson.is_null() ? "" : objJson.dump();
    } catch (const Json::exception& error) {
        Log::Warning("jsonStrToJsonObj json writer fail : {}", error.what());
        return std::nullopt;
    }
}

std::string KuvUtil::getDeviceUniqueId() const {
    return Outside().androidPlayer->DeviceUniqueId();
}

int32_t KuvUtil::getHash(std::string_view org) const {
    uint32_t hash = 0;
    uint32_t multiplier = 0xEDB88320;
    for (const char16_t unit : Text::ToUtf16(org)) {
        multiplier = std::rotl(multiplier, 1);
        hash = multiplier * hash + unit;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace brimbo::Kuv
