/*
 * Queues encoded calls with the current ticket, and delivers answers until DeliverOne has none
 * left.
 */
#include "online/backend/backend_client.h"

namespace brimbo {

void BackendClient::DeliverAnswers() {
    while (_queue.DeliverOne()) {
    }
}

void BackendClient::Post(std::string_view name, std::string body, HttpQueue::Callback answer) {
    _queue.Send(BackendRequest(_server, _ticket, name, std::move(body)), std::move(answer));
}

}  // namespace brimbo
