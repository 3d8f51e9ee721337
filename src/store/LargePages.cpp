#include "store/LargePages.h"

#include "platform/LargePageHeap.h"

#include <sys/mman.h>

#include <new>

namespace {

// Below this a block comes from the heap: a mapping per small block would
// cost more than it saves.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
constexpr std::size_t kPage = 4096;
// A mapping is made of whole large pages: the system then places it on a
// large page's boundary, and every part of it can be a large page. The room
// past the block costs at most the rest of its last large page.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t WholeLargePages(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

class LargePageMemory final : public std::pmr::memory_resource {
 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (bytes < kMappedFrom || alignment > kPage) return Heap()->allocate(bytes, alignment);
    void* at = mmap(nullptr, WholeLargePages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    AdviseLargePages(at, WholeLargePages(bytes));
    return at;
  }
  // A block is given back with the size and alignment it was asked for, so
  // the size tells where it came from.
  void do_deallocate(void* at, std::size_t bytes, std::size_t alignment) override {
    if (bytes < kMappedFrom || alignment > kPage) {
      Heap()->deallocate(at, bytes, alignment);
      return;
    }
    munmap(at, WholeLargePages(bytes));
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  static std::pmr::memory_resource* Heap() { return std::pmr::new_delete_resource(); }
};

}  // namespace

std::pmr::memory_resource* LargePageResource() {
  static LargePageMemory memory;
  return &memory;
}
