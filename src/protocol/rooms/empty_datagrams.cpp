#include "protocol/rooms/empty_datagrams.h"

#include <linux/filter.h>
#include <sys/socket.h>

#include <array>
#include <cstdint>

namespace brimbo {

// A classic socket filter, which any process may attach: it sees a datagram from its UDP header on, and keeps all of
// one that is longer than the header.
bool DropEmptyDatagrams(int socket) {
    constexpr uint32_t UDP_HEADER_BYTES = 8;
    constexpr uint32_t KEEP_ALL = 0xFFFF'FFFF;
    std::array<sock_filter, 4> code{{
        BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, UDP_HEADER_BYTES, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, 0),
        BPF_STMT(BPF_RET | BPF_K, KEEP_ALL),
    }};
    const sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
    return setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
}

}  // namespace brimbo
