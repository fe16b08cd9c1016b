#include "services/requests.h"

#include "protocol/backend/economy_calls.h"
#include "services/server_manager.h"

namespace brimbo::Requests {

BackendStep::Request Save(ProfileGroups groups) {
    return SaveChange({.groups = groups});
}

ServerManager::Cards Price(CostData price) {
    return {{price._type == COIN_TYPE::SPECIAL ? backend::GEM_KEY : backend::COIN_KEY, -price._value}};
}

BackendStep::Request Grant(COIN_TYPE type, int amount) {
    return [=](auto answer) { ServerManager::AddCurrency(type, amount, answer); };
}

BackendStep::Request Charge(CostData price) {
    return [=](auto answer) { ServerManager::UseCurrency(price._type, price._value, answer); };
}

}  // namespace brimbo::Requests
