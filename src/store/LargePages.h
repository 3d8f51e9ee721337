#pragma once
#include <cstddef>
#include <memory_resource>

// Memory for the large stores of a whole-genealogy load, which are written
// once from end to end: every small page of such a store would be faulted in
// on its own, and a large genealogy's open paid more for those faults than
// for reading its rows.
// A memory resource that serves blocks of a megabyte and more from mappings
// of their own with large pages asked for, and smaller ones from the heap.
// What it gives goes straight back to the system when it is given back.
// Thread-safe; it lives as long as the process.
std::pmr::memory_resource* LargePageResource();
