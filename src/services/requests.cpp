#include "services/requests.h"

#include "services/server_manager.h"

namespace brimbo::Requests {

BackendStep::Request Save(ProfileGroups groups) {
    return [groups, entries = std::make_shared<std::optional<std::map<std::string, std::string>>>()](auto answer) {
        if (!*entries) *entries = UserManager::GetKeyDic(groups);
        ServerManager::SaveData(**entries, answer);
    };
}

BackendStep::Request Grant(COIN_TYPE type, int amount) {
    return [=](auto answer) { ServerManager::AddCurrency(type, amount, answer); };
}

BackendStep::Request Charge(CostData price) {
    return [=](auto answer) { ServerManager::UseCurrency(price._type, price._value, answer); };
}

}  // namespace brimbo::Requests
