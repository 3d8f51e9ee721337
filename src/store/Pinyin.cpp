#include "store/Pinyin.h"

#include <algorithm>

#include "store/PinyinTables.h"

namespace {

constexpr int kLevel1First = 1601;
constexpr int kLevel1Last = 5589;

bool IsGbkLeadOutsideGb2312(unsigned char byte) { return byte >= 0x81 && byte <= 0xA0; }
bool IsGbkTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

int Code(unsigned char lead, unsigned char trail) { return (lead - 160) * 100 + (trail - 160); }

void AppendUnknown(int code, std::string& key) {
  key += '?';
  key += std::to_string(code);
}

void AppendLevel1(int code, std::string& key) {
  const auto table = PinyinLevel1Table();
  for (auto row = table.rbegin(); row != table.rend(); ++row) {
    if (row->firstCode <= code) {
      key += row->syllable;
      return;
    }
  }
}

}  // namespace

void Level2Pinyin(int code, std::string& syllable) {
  if (code < kPinyinLevel2First || code > kPinyinLevel2Last) {
    syllable = "?";
    return;
  }
  syllable = PinyinLevel2Table()[static_cast<size_t>(code - kPinyinLevel2First)];
}

void ToPinyin(std::string_view gbk, std::string& key) {
  const size_t end = std::min(gbk.size(), gbk.find('\0'));
  size_t i = 0;
  while (i < end) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    const auto next = i + 1 < end ? static_cast<unsigned char>(gbk[i + 1]) : 0;
    if (lead < 160) {
      if (IsGbkLeadOutsideGb2312(lead) && IsGbkTrail(next)) {
        // A GBK character outside GB2312 (traditional characters among
        // them): one unknown character, so the rest of the key stays whole.
        AppendUnknown(Code(lead, next), key);
        i += 2;
      } else {
        key += static_cast<char>(lead);
        ++i;
      }
      continue;
    }
    const int code = Code(lead, next);
    i = next == 0 ? end : i + 2;
    if (code < kLevel1First || next < 0xA1) {
      AppendUnknown(code, key);
    } else if (code <= kLevel1Last) {
      AppendLevel1(code, key);
    } else {
      std::string syllable;
      Level2Pinyin(code, syllable);
      key += syllable;
    }
  }
}
