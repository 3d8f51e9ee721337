#include "print/WholeSubroutineFaces.h"

#include <cairo-ft.h>
#include <fcntl.h>
#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include FT_FREETYPE_H

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace {

std::uint32_t Be32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint16_t Be16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

// Where the CFF table of face `index` of an OpenType file (or collection)
// starts; 0 when the face has none (TrueType outlines) or the file is not
// laid out as OpenType.
std::size_t CffTableOffset(const unsigned char* data, std::size_t size, int index) {
  std::size_t directory = 0;
  if (size >= 12 && std::memcmp(data, "ttcf", 4) == 0) {
    if (index < 0 || Be32(data + 8) <= static_cast<std::uint32_t>(index) ||
        12 + 4 * static_cast<std::size_t>(index) + 4 > size)
      return 0;
    directory = Be32(data + 12 + 4 * static_cast<std::size_t>(index));
  }
  if (directory + 12 > size) return 0;
  const std::size_t tables = Be16(data + directory + 4);
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t record = directory + 12 + 16 * t;
    if (record + 16 > size) return 0;
    if (std::memcmp(data + record, "CFF ", 4) != 0) continue;
    const std::size_t offset = Be32(data + record + 8);
    // A CFF header: major 1, minor, header size, offset size.
    return offset + 4 <= size && data[offset] == 1 ? offset : 0;
  }
  return 0;
}

// One INDEX of a CFF table: where its elements start and end, read from the
// byte at `at`; `next` is the byte after it. Empty when it runs past `size`.
struct CffIndex {
  std::size_t next = 0;
  std::size_t first = 0, firstEnd = 0;  // the first element
  bool valid = false;
};

CffIndex ReadIndex(const unsigned char* data, std::size_t size, std::size_t at) {
  CffIndex index;
  if (at + 2 > size) return index;
  const std::size_t count = Be16(data + at);
  if (count == 0) {
    index.next = at + 2;
    index.valid = true;
    return index;
  }
  if (at + 3 > size) return index;
  const std::size_t offsetSize = data[at + 2];
  if (offsetSize < 1 || offsetSize > 4 || at + 3 + (count + 1) * offsetSize > size) return index;
  auto offset = [&](std::size_t k) {
    std::size_t value = 0;
    for (std::size_t b = 0; b < offsetSize; ++b) value = value << 8 | data[at + 3 + k * offsetSize + b];
    return value;
  };
  const std::size_t base = at + 3 + (count + 1) * offsetSize - 1;
  index.first = base + offset(0);
  index.firstEnd = base + offset(1);
  index.next = base + offset(count);
  index.valid = index.first <= index.firstEnd && index.firstEnd <= index.next && index.next <= size;
  return index;
}

// The CharStrings offset of a Top DICT (operator 17), relative to the CFF
// table; 0 when the dictionary has none.
std::size_t CharStringsOffset(const unsigned char* dict, std::size_t length) {
  std::size_t lastOperand = 0;
  for (std::size_t i = 0; i < length;) {
    const unsigned char b = dict[i];
    if (b == 17) return lastOperand;
    if (b == 12) {
      i += 2;
    } else if (b <= 21) {
      ++i;
    } else if (b == 28 && i + 3 <= length) {
      lastOperand = static_cast<std::size_t>(static_cast<std::int16_t>(Be16(dict + i + 1)));
      i += 3;
    } else if (b == 29 && i + 5 <= length) {
      lastOperand = static_cast<std::size_t>(static_cast<std::int32_t>(Be32(dict + i + 1)));
      i += 5;
    } else if (b == 30) {  // a real number, nibble by nibble up to an end nibble
      ++i;
      while (i < length && (dict[i] & 0x0F) != 0x0F && (dict[i] >> 4) != 0x0F) ++i;
      ++i;
    } else if (b >= 32 && b <= 246) {
      lastOperand = static_cast<std::size_t>(b - 139);
      ++i;
    } else if (b >= 247 && b <= 250 && i + 2 <= length) {
      lastOperand = static_cast<std::size_t>((b - 247) * 256 + dict[i + 1] + 108);
      i += 2;
    } else {
      i += 2;  // a negative number, never an offset
    }
  }
  return 0;
}

// Rewrites the .notdef glyph of the CFF table at `cff` in place: dotsection
// operators (ignored by every reader) and an endchar, the same length. cairo
// cannot follow an escaped operator before a glyph's first stack-clearing
// one, and then keeps every subroutine. False when the table cannot be read.
bool RewriteNotdef(unsigned char* data, std::size_t size, std::size_t cff) {
  const CffIndex names = ReadIndex(data, size, cff + data[cff + 2]);
  if (!names.valid) return false;
  const CffIndex topDicts = ReadIndex(data, size, names.next);
  if (!topDicts.valid || topDicts.firstEnd <= topDicts.first) return false;
  const std::size_t charStrings = CharStringsOffset(data + topDicts.first, topDicts.firstEnd - topDicts.first);
  if (charStrings == 0) return false;
  const CffIndex glyphs = ReadIndex(data, size, cff + charStrings);
  if (!glyphs.valid || glyphs.firstEnd - glyphs.first < 3) return false;
  unsigned char* notdef = data + glyphs.first;
  std::size_t k = 0;
  const std::size_t length = glyphs.firstEnd - glyphs.first;
  for (; k + 3 <= length; k += 2) {
    notdef[k] = 12;  // dotsection
    notdef[k + 1] = 0;
  }
  if (k + 2 == length) notdef[k++] = 139;  // a 0, read as the glyph's width
  notdef[k] = 14;                          // endchar
  return true;
}

// A font file mapped privately, its .notdef rewritten, open in FreeType.
// Lives while any cairo face made from it does.
struct RewrittenFont {
  void* data = MAP_FAILED;
  std::size_t size = 0;
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  RewrittenFont() = default;
  RewrittenFont(const RewrittenFont&) = delete;
  RewrittenFont& operator=(const RewrittenFont&) = delete;
  ~RewrittenFont() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    if (data != MAP_FAILED) munmap(data, size);
  }
};

std::mutex& OpenFontsMutex() {
  static std::mutex mutex;
  return mutex;
}

// What is known of a font file's face: rewritten and open (a font opened again
// while its faces live shares their FreeType face, by which cairo keys its
// glyph caches), or left as it is.
struct KnownFont {
  std::weak_ptr<RewrittenFont> rewritten;
  bool asItIs = false;
};

std::map<std::pair<std::string, int>, KnownFont>& OpenFonts() {
  static std::map<std::pair<std::string, int>, KnownFont> fonts;
  return fonts;
}

// The rewritten copy of face `index` of `file`; null for a file without CFF
// outlines or one that cannot be read (the face is then made from the file).
std::shared_ptr<RewrittenFont> OpenRewritten(const char* file, int index) {
  const std::lock_guard lock(OpenFontsMutex());
  auto& open = OpenFonts();
  KnownFont& known = open[std::make_pair(std::string(file), index)];
  if (known.asItIs) return nullptr;
  if (auto rewritten = known.rewritten.lock()) return rewritten;

  auto font = std::make_shared<RewrittenFont>();
  const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    font->size = static_cast<std::size_t>(info.st_size);
    // Private and writable: the one page the rewrite touches is copied, the
    // rest stays the file's.
    font->data = mmap(nullptr, font->size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);
  if (font->data == MAP_FAILED) return nullptr;
  auto* bytes = static_cast<unsigned char*>(font->data);
  const std::size_t cff = CffTableOffset(bytes, font->size, index);
  if (cff == 0 || !RewriteNotdef(bytes, font->size, cff)) {
    known.asItIs = true;
    return nullptr;
  }
  if (FT_Init_FreeType(&font->library) != 0) return nullptr;
  if (FT_New_Memory_Face(font->library, bytes, static_cast<FT_Long>(font->size), index, &font->face) != 0) {
    font->face = nullptr;
    return nullptr;
  }
  known.rewritten = font;
  return font;
}

const cairo_user_data_key_t kRewrittenFontKey{};

}  // namespace

cairo_font_face_t* CreateWholeSubroutineFace(FcPattern* pattern) {
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  FT_Face given = nullptr;
  if (FcPatternGetFTFace(pattern, FC_FT_FACE, 0, &given) == FcResultMatch ||
      FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
    return cairo_ft_font_face_create_for_pattern(pattern);
  std::shared_ptr<RewrittenFont> font = OpenRewritten(reinterpret_cast<const char*>(file), index);
  if (!font) return cairo_ft_font_face_create_for_pattern(pattern);

  // The pattern keeps its options; only the face it names is the rewritten one.
  FcPattern* named = FcPatternDuplicate(pattern);
  FcPatternAddFTFace(named, FC_FT_FACE, font->face);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(named);
  FcPatternDestroy(named);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) return face;
  // cairo hands out one face for one FreeType face and options: the data
  // set again releases the reference it replaces.
  auto* hold = new std::shared_ptr<RewrittenFont>(std::move(font));
  if (cairo_font_face_set_user_data(face, &kRewrittenFontKey, hold, [](void* held) {
        delete static_cast<std::shared_ptr<RewrittenFont>*>(held);
      }) != CAIRO_STATUS_SUCCESS) {
    delete hold;
    cairo_font_face_destroy(face);
    return cairo_ft_font_face_create_for_pattern(pattern);
  }
  return face;
}
