#pragma once
#include <string>
#include <string_view>

// Pinyin keys for sorting names, from GBK text (WideToAnsi of the name).
//
// ToPinyin appends the key of `gbk` to `key` (which it does not empty), up to
// the first NUL of `gbk`:
//  - a byte from 1 to 159 is copied unchanged (ASCII keeps its place);
//  - a GB2312 character gives its syllable, lower-case and without tones
//    (ü as v in lv/nv, u in lue/nue), syllables with no separator; a level-2
//    character without a reading gives "?";
//  - a symbol (code up to 1600, e.g. the full-width comma gives "?312") and
//    any GBK character outside GB2312 (lead byte 0x81-0xA0, or trail byte
//    below 0xA1) gives "?" followed by its code in decimal, minus sign
//    included; the walk goes on after both of its bytes;
//  - a lead byte of 160 or above as the last byte pairs with the NUL and
//    ends the walk.
// The code of a two-byte character is (lead - 160) x 100 + (trail - 160).
void ToPinyin(std::string_view gbk, std::string& key);

// Sets `syllable` to the level-2 reading of a code; "?" for a code outside
// 5601 to 8794 or a character without a reading.
void Level2Pinyin(int code, std::string& syllable);
