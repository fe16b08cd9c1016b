#include "foundation/popups/backend_step.h"

#include "foundation/popups/popup_manager.h"

namespace brimbo::BackendStep {

void Run(Request request, UICallback onSuccess) {
    RunOnce(request, [request, onSuccess](bool success) {
        if (!success) return OfferRetry([=] { Run(request, onSuccess); });
        if (onSuccess) onSuccess();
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
    PopupManager::OkCancelPopUp("network_error", [retry = std::move(retry)](bool ok) { ok ? retry() : World::Quit(); });
}

}  // namespace brimbo::BackendStep
