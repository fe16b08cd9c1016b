/*
 * Turns the result of a priced call into a step's plain success or failure, with a detour through
 * a popup when the balance is short.
 */
#include "services/priced.h"

#include "base/while_set.h"
#include "foundation/popups/popup_manager.h"

namespace brimbo::Priced {
namespace {

bool answeringUnpaid = false;

}  // namespace

std::string_view ShortText(COIN_TYPE type) {
    return type == COIN_TYPE::SPECIAL ? "no_gem" : "no_coin";
}

void TellShort(COIN_TYPE type, UICallback then) {
    // The result of the read is ignored: the popup and `then` follow even when it failed.
    ServerManager::GetInventory([type, then = std::move(then)](bool) {
        PopupManager::OkPopUp(ShortText(type));
        then();
    });
}

ServerSaveCallback Answer(CostData price, BackendStep::Answer answer) {
    return [type = price._type, answer = std::move(answer)](SAVE_RESULT result) {
        // CHANGED is answered false, just like FAILED.
        if (result != SAVE_RESULT::SHORT) return answer(result == SAVE_RESULT::SAVED);
        // The flag is up only while this answer runs, so IsUnpaid has to be asked inside it, not
        // on a later frame.
        TellShort(type, [answer] { WhileSet(answeringUnpaid, [&] { answer(true); }); });
    };
}

bool IsUnpaid() {
    return answeringUnpaid;
}

}  // namespace brimbo::Priced
