#pragma once

namespace brimbo {

/// Has the kernel drop the datagrams that carry nothing before they reach the socket. ENet takes an empty datagram for
/// the end of what has arrived and stops reading for that pass, so that each costs a whole pass over every peer: a
/// flood of them would hold up everybody's traffic. No sender of ours makes one. False when the kernel refuses.
bool DropEmptyDatagrams(int socket);

}  // namespace brimbo
