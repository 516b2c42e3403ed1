#include "host/shell/Heap.h"

#include <malloc.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace shell {
namespace {

constexpr size_t kParts = 12, kPartBytes = size_t{8} << 20;

}  // namespace

void keepFreedMemory() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

void releaseFreedMemory() { malloc_trim(0); }

void warmUpHeap() {
    keepFreedMemory();
    // In parts, so that the first frame need not wait for the last. Freed one after another, they join up again.
    std::array<void*, kParts> parts;
    for (void*& part : parts) part = std::malloc(kPartBytes);
    std::thread([parts] {
        for (void* part : parts) {
            if (part) explicit_bzero(part, kPartBytes);
            std::free(part);
        }
    }).detach();
}

}  // namespace shell
