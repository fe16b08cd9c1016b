#include "services/requests.h"

#include "protocol/backend/economy_calls.h"
#include "services/priced.h"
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

namespace {

/// The groups as they are with the mark set, while the profile has it as it was.
TextMap Marked(bool& mark, ProfileGroups groups) {
    const bool was = std::exchange(mark, true);
    TextMap entries = UserManager::GetKeyDic(groups);
    mark = was;
    return entries;
}

}  // namespace

// A gift that another game on the account paid, as the data read again after a stale refusal shows, is done.
BackendStep::Request Gift(CostData gift, bool& mark, ProfileGroups groups) {
    return SaveChange({.groups = groups,
                       .apply = [&mark] { return !mark; },
                       .currencies = Change(gift._type, gift._value),
                       .entries = [&mark, groups] { return Marked(mark, groups); },
                       .saved = [&mark] { mark = true; }});
}

BackendStep::Request Charge(CostData price) {
    return [=](const BackendStep::Answer& answer) {
        ServerManager::UseCurrency(price._type, price._value, Priced::Answer(price, answer));
    };
}

}  // namespace brimbo::Requests
