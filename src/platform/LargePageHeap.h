#pragma once
#include <cstddef>

// Page faults are a large part of loading a big genealogy: the load writes
// a hundred megabytes of small blocks, a fault per 4 KiB page. The heap can
// instead grow by one large step whose pages the kernel may back with 2 MiB
// pages, a fault per 512 of them.

// Lets the next `bytes` the heap gives out come from memory advised for large
// pages, grown at once (address space only: a page is resident once
// written). Blocks up to 32 MiB come from the heap, so a load's tables grow
// there too. Without glibc it does nothing.
void ReserveLargePageHeap(std::size_t bytes);

// Back to the heap's usual small growth steps once the load is done: memory
// freed at the top of the heap is given back again.
void EndLargePageHeap();
