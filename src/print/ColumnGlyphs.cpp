#include "print/ColumnGlyphs.h"

namespace {

bool OneOf(const QString& glyph, const char16_t* set) {
  return glyph.size() == 1 && QString::fromUtf16(set).contains(glyph[0]);
}

}  // namespace

bool IsClosingBracket(const QString& glyph) { return OneOf(glyph, u"》】』」）"); }
bool IsOpeningBracket(const QString& glyph) { return OneOf(glyph, u"《【『「（"); }
bool IsShortColumnBracket(const QString& glyph) { return OneOf(glyph, u"（）《》【】"); }
bool IsCornerMark(const QString& glyph) { return OneOf(glyph, u"。，、；："); }
