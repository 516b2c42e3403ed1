#include "host/shell/Heap.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace shell {

void keepFreedMemory() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

void warmUpHeap() {
    constexpr size_t kBytes = size_t{64} << 20;
    void* block = std::malloc(kBytes);
    if (!block) return;
    std::thread([block] {
        explicit_bzero(block, kBytes);
        std::free(block);
    }).detach();
}

}  // namespace shell
