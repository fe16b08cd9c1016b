/*
 * Sends requests that the player waits for and repeats them under one operation id. Run builds on
 * RunOnce, which puts the loading overlay around a single attempt; a failure goes to LimitRefusal
 * first and otherwise to the retry popup, whose OK enters Run again with the same Request. Again
 * keeps at most one unfinished request for a kind in a static map, and its success takes it out.
 */
#include "foundation/popups/backend_step.h"

#include <map>

#include "base/while_set.h"
#include "foundation/popups/limit_refusal.h"
#include "foundation/popups/popup_manager.h"
#include "online/backend/operation.h"

namespace brimbo::BackendStep {
namespace {

/// By kind: what it sends, and the request.
std::map<std::string, std::pair<std::string, Request>, std::less<>>& Unfinished() {
    static std::map<std::string, std::pair<std::string, Request>, std::less<>> steps;
    return steps;
}

bool answeringStale = false;

void OfferRetryWith(const std::string& text, UICallback retry) {
    PopupManager::OkCancelPopUp(text, [text, retry = std::move(retry)](bool ok) {
        if (ok) return retry();
        // ResetAll closes this popup with false too. Without the check, closing all windows would
        // quit the game as if the player had pressed Cancel.
        PopupManager::IsResetting() ? OfferRetryWith(text, retry) : World::Quit();
    });
}

}  // namespace

void Request::operator()(Answer answer) const {
    if (_step->operation.empty()) _step->operation = Operation::Make();
    const Operation::Scope scope(_step->operation);
    _send([step = _step, answer = std::move(answer)](bool success) {
        const auto kept = Unfinished().find(step->kind);
        // Comparing the steps protects a newer entry: when request B has replaced A under the same
        // kind, a late success of A must leave B kept.
        if (success && kept != Unfinished().end() && kept->second.second._step == step) Unfinished().erase(kept);
        if (answer) answer(success);
    });
}

Request Again(std::string kind, std::string what, Request request) {
    const auto kept = Unfinished().find(kind);
    if (kept != Unfinished().end() && kept->second.first == what) return kept->second.second;
    // Another request of its kind, or none: the player has moved on, and this one is new.
    request._step->kind = kind;
    // The step got its copy of the kind above, before this call moves the string away.
    Unfinished().insert_or_assign(std::move(kind), std::pair(std::move(what), request));
    return request;
}

void Run(Request request, UICallback onSuccess, UICallback onRefused) {
    RunOnce(request, [request, onSuccess, onRefused](bool success) {
        if (success) {
            if (onSuccess) onSuccess();
        } else if (!LimitRefusal::Tell(onRefused)) {
            OfferRetry([=] { Run(request, onSuccess, onRefused); });
        }
    });
}

void RunOnce(const Request& request, Answer onAnswer) {
    PopupManager::EnableLoadingUI();
    request([onAnswer = std::move(onAnswer)](bool success) {
        // The overlay goes down before the answer runs. An answer that starts another request
        // raises it again, and a Disable after that would hide it too early.
        PopupManager::DisableLoadingUI();
        if (onAnswer) onAnswer(success);
    });
}

void OfferRetry(UICallback retry) {
    // The text is chosen now, because IsStale holds only while the failure is being answered; a
    // popup that opens again later reuses it.
    OfferRetryWith(IsStale() ? "saved_elsewhere_busy" : "network_error", std::move(retry));
}

void AnswerStale(const Answer& answer) {
    WhileSet(answeringStale, [&] { answer(false); });
}

bool IsStale() {
    return answeringStale;
}

}  // namespace brimbo::BackendStep
