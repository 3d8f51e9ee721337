#pragma once
#include <span>

// The tables behind ToPinyin. Codes are GB2312 row x 100 + cell:
// (lead byte - 160) x 100 + (trail byte - 160).

struct PinyinLevel1Row {
  int firstCode;         // the first level-1 code with this reading
  const char* syllable;  // lower-case, toneless; ü as v (lv, nv) or u (lue, nue)
};

// 397 rows in ascending order of firstCode, from 1601 "a" to 5582 "zuo".
std::span<const PinyinLevel1Row> PinyinLevel1Table();

constexpr int kPinyinLevel2First = 5601;
constexpr int kPinyinLevel2Last = 8794;

// One entry per code from kPinyinLevel2First to kPinyinLevel2Last: the
// character's syllable, or "?" for cells that name no character (0, 95-99)
// and for characters the table gives no reading.
std::span<const char* const> PinyinLevel2Table();
