/*
 * Hangs a request's budget on its SSL object while the budget lives, so that code holding only the
 * SSL can charge bytes to it.
 */
#include "server/https/request_budget.h"

#include <openssl/ssl.h>

#include "server/https/tls_connection.h"

namespace brimbo::server {
namespace {

int BudgetIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

RequestBudget::RequestBudget(DeadlineTimer& timer, TlsConnection& connection, DeadlineTimer::Clock::time_point deadline,
                             std::optional<size_t> size)
    : _timer(timer), _connection(connection), _deadline(timer.Arm(connection.Socket(), deadline)), _size(size) {
    // What the inbox holds already counts: with 300 bytes there and a size of 1000, 700 more pass
    // and the next one cuts.
    _bytes = connection.Inbox().size();
    SSL_set_ex_data(&connection.Tls(), BudgetIndex(), this);
}

RequestBudget::~RequestBudget() {
    // Records that come between requests then find null, not a destroyed budget.
    SSL_set_ex_data(&_connection.Tls(), BudgetIndex(), nullptr);
    _timer.Disarm(_deadline);
}

RequestBudget* RequestBudget::Of(const SSL& tls) {
    return static_cast<RequestBudget*>(SSL_get_ex_data(&tls, BudgetIndex()));
}

void RequestBudget::Record(size_t bytes) {
    _bytes += bytes;
    if (_size && _bytes > *_size) DeadlineTimer::Cut(_connection.Socket());
}

uint32_t RequestBudget::Peer() const {
    return _connection.Peer();
}

}  // namespace brimbo::server
