#pragma once
#include <cstdint>
#include <span>

// One row of the traditional-to-simplified table over GBK. Codes are stored
// as 16-bit numbers with the lead byte low and the trail byte high.
struct GbkSimplifiedRow {
  std::uint16_t traditional;  // GBK code of a traditional character
  std::uint16_t simplified;   // GB2312 code of its simplified form
};

// Sorted by `traditional`, one row per key (generated, see tools/).
std::span<const GbkSimplifiedRow> GbkSimplifiedTable();
