#include "services/requests.h"

#include "protocol/backend/economy_calls.h"
#include "services/server_manager.h"

namespace brimbo::Requests {

BackendStep::Request Save(ProfileGroups groups) {
    return SaveChange({.groups = groups});
}

namespace {

/// For ProfileChange::currencies and SaveData.
ServerManager::Cards Change(COIN_TYPE type, int change) {
    return {{type == COIN_TYPE::SPECIAL ? backend::GEM_KEY : backend::COIN_KEY, change}};
}

}  // namespace

ServerManager::Cards Price(CostData price) {
    return Change(price._type, -price._value);
}

BackendStep::Request Grant(COIN_TYPE type, int amount) {
    return [=](auto answer) { ServerManager::AddCurrency(type, amount, answer); };
}

namespace {

/// The groups as they are with the mark set, and the version of the data that they change.
struct MarkedSave {
    std::map<std::string, std::string> entries;
    int64_t basedOn = 0;
};

MarkedSave Marked(bool& mark, ProfileGroups groups) {
    const bool was = std::exchange(mark, true);
    MarkedSave save{UserManager::GetKeyDic(groups), ServerManager::DataVersion()};
    mark = was;
    return save;
}

}  // namespace

BackendStep::Request Gift(CostData gift, bool& mark, ProfileGroups groups) {
    const ServerManager::Cards amounts = Change(gift._type, gift._value);
    return [=, &mark, save = std::make_shared<std::optional<MarkedSave>>()](auto answer) {
        if (!*save) *save = Marked(mark, groups);
        ServerManager::SaveData((*save)->entries, (*save)->basedOn, amounts, [=, &mark](SAVE_RESULT result) {
            if (result == SAVE_RESULT::SAVED) mark = true;
            if (result != SAVE_RESULT::CHANGED) return answer(result == SAVE_RESULT::SAVED);
            // Nothing was kept of a refused save, so the same operation id may carry the next one.
            save->reset();
            ServerManager::LoadData([=, &mark](bool) { answer(mark); });
        });
    };
}

BackendStep::Request Charge(CostData price) {
    return [=](auto answer) { ServerManager::UseCurrency(price._type, price._value, answer); };
}

}  // namespace brimbo::Requests
