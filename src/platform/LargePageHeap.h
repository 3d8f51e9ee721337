#pragma once
#include <cstddef>

// Writing a PDF embeds subsets of the CJK faces, and the PDF library reads
// such a face's whole outline table (16 to 25 MiB) each time it checks or
// subsets it, several times a document. Left to glibc's own rule each read
// is a mapping of its own, faulted in page by page and unmapped again (two
// thirds of a small book's time). Keeps blocks up to 32 MiB on the heap,
// where the next read takes the same pages again. Without glibc it does
// nothing.
void KeepLargeBlocksOnTheHeap();
