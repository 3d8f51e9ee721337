#pragma once
#include <cstddef>

// Asks the system to back the pages of [at, at + bytes) with large pages
// where it gives them on request: a store written once from end to end
// then takes a fault per large page instead of one per small page.
void AdviseLargePages(void* at, std::size_t bytes);

// Writing a PDF embeds subsets of the CJK faces, and the PDF library reads
// such a face's whole outline table (16 to 25 MiB) each time it checks or
// subsets it, several times a document. Left to glibc's own rule each read
// is a mapping of its own, faulted in page by page and unmapped again (two
// thirds of a small book's time). Keeps blocks up to 32 MiB on the heap,
// where the next read takes the same pages again. Without glibc it does
// nothing.
void KeepLargeBlocksOnTheHeap();

// While it lives, the heap has room of about `bytes` that the kernel backs
// with large pages: a bulk operation that keeps many small blocks (an
// import's members, names and keys, SQLite's pages) takes them from there,
// where each of its small pages would otherwise be faulted in on its own,
// the larger part of such an operation's time on a busy machine. Memory it
// does not touch is never resident. Room of less than 16 MiB is not made:
// so few faults are not worth the advice. Without glibc and Linux it does
// nothing.
class LargePageHeapRoom {
 public:
  explicit LargePageHeapRoom(std::size_t bytes);
  ~LargePageHeapRoom();
  LargePageHeapRoom(const LargePageHeapRoom&) = delete;
  LargePageHeapRoom& operator=(const LargePageHeapRoom&) = delete;

 private:
  bool made_ = false;
};
