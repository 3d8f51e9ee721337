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

// Writing a PDF embeds subsets of the CJK faces, and the PDF library reads
// such a face's whole outline table (16 to 25 MiB) each time it checks or
// subsets it, several times a document. Left to glibc's own rule each read
// is a mapping of its own, faulted in page by page and unmapped again (two
// thirds of a small book's time). Keeps blocks up to 32 MiB on the heap,
// where the next read takes the same pages again. Without glibc it does
// nothing.
void KeepLargeBlocksOnTheHeap();
