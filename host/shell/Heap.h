// Memory that the process has never touched costs a page fault for every 4 KB, which on a virtual machine is most of
// what loading a picture costs.
#pragma once

namespace shell {

// What is freed stays with the process, for the next picture.
void keepFreedMemory();

// Touches as much as the pictures and sounds will come to need, on another thread.
void warmUpHeap();

// Gives the pages of what is free back to the system: kept, blocks splintered by pictures of many sizes would make the
// heap ever larger. In the background, where no frame waits while they are touched again.
void releaseFreedMemory();

}  // namespace shell
