#include "foundation/popups/backend_step.h"

#include <map>

#include "foundation/popups/limit_refusal.h"
#include "foundation/popups/popup_manager.h"
#include "online/backend/operation.h"

namespace brimbo::BackendStep {
namespace {

std::map<std::string, Request, std::less<>>& Unfinished() {
    static std::map<std::string, Request, std::less<>> steps;
    return steps;
}

}  // namespace

void Request::operator()(Answer answer) const {
    if (_step->operation.empty()) _step->operation = Operation::Make();
    const Operation::Scope scope(_step->operation);
    _send([step = _step, answer = std::move(answer)](bool success) {
        if (success && !step->key.empty()) Unfinished().erase(std::exchange(step->key, {}));
        if (answer) answer(success);
    });
}

Request Again(std::string key, Request request) {
    const auto [kept, fresh] = Unfinished().try_emplace(key, std::move(request));
    if (fresh) kept->second._step->key = std::move(key);
    return kept->second;
}

void Run(Request request, UICallback onSuccess, UICallback onRefused) {
    RunOnce(request, [request, onSuccess, onRefused](bool success) {
        if (success) {
            if (onSuccess) onSuccess();
        } else if (!LimitRefusal::Tell(onRefused ? onRefused : [] { World::Quit(); })) {
            OfferRetry([=] { Run(request, onSuccess, onRefused); });
        }
    });
}

void RunOnce(const Request& request, Answer onAnswer) {
    PopupManager::EnableLoadingUI();
    request([onAnswer = std::move(onAnswer)](bool success) {
        PopupManager::DisableLoadingUI();
        if (onAnswer) onAnswer(success);
    });
}

void OfferRetry(UICallback retry) {
    PopupManager::OkCancelPopUp("network_error", [retry = std::move(retry)](bool ok) {
        if (ok) return retry();
        PopupManager::IsResetting() ? OfferRetry(retry) : World::Quit();
    });
}

}  // namespace brimbo::BackendStep
