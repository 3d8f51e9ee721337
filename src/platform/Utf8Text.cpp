#include "platform/Utf8Text.h"

namespace {

bool Continues(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xbf) {
  return c >= low && c <= high;
}

// U+FEFF and the noncharacters are passed to the trip, which alone decides
// what becomes of them.
bool Plain(char32_t code) {
  return code != 0xfeff && !(code >= 0xfdd0 && code <= 0xfdef) && (code & 0xfffe) != 0xfffe;
}

}  // namespace

bool IsPlainUtf8(std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c < 0xc2 || c > 0xf4) return false;
    if (c < 0xe0) {
      if (i + 1 >= n || !Continues(b[i + 1])) return false;
      i += 2;
      continue;
    }
    if (c < 0xf0) {
      // E0 would be overlong below A0; ED reaches the surrogates from A0.
      const unsigned char low = c == 0xe0 ? 0xa0 : 0x80, high = c == 0xed ? 0x9f : 0xbf;
      if (i + 2 >= n || !Continues(b[i + 1], low, high) || !Continues(b[i + 2])) return false;
      const char32_t code = (char32_t(c & 0x0f) << 12) | (char32_t(b[i + 1] & 0x3f) << 6) | (b[i + 2] & 0x3f);
      if (!Plain(code)) return false;
      i += 3;
      continue;
    }
    // F0 would be overlong below 90; F4 passes U+10FFFF from 90.
    const unsigned char low = c == 0xf0 ? 0x90 : 0x80, high = c == 0xf4 ? 0x8f : 0xbf;
    if (i + 3 >= n || !Continues(b[i + 1], low, high) || !Continues(b[i + 2]) || !Continues(b[i + 3]))
      return false;
    const char32_t code = (char32_t(c & 0x07) << 18) | (char32_t(b[i + 1] & 0x3f) << 12) |
                          (char32_t(b[i + 2] & 0x3f) << 6) | (b[i + 3] & 0x3f);
    if (!Plain(code)) return false;
    i += 4;
  }
  return true;
}
