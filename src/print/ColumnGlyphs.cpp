/*
 * Sorts glyphs into classes of brackets and marks by looking them up in fixed sets, and maps them
 * to the forms a column draws. ColumnMarkGlyph tries the vertical form of a mark first and leaves
 * the rest to ColumnBracketGlyph; both fall back to the given glyph when the face lacks the
 * vertical one.
 */
#include "print/ColumnGlyphs.h"

#include <string_view>

#include "print/FontLibrary.h"
#include "print/MarkupReader.h"

namespace {

// Read in place: every glyph a column sets asks.
bool OneOf(const QString& glyph, std::u16string_view set) {
  // An empty string or a surrogate pair is never one unit long, so it is in no set.
  return glyph.size() == 1 && set.find(glyph[0].unicode()) != std::u16string_view::npos;
}

}  // namespace

bool IsClosingBracket(const QString& glyph) { return OneOf(glyph, u"》】』」）"); }
bool IsOpeningBracket(const QString& glyph) { return OneOf(glyph, u"《【『「（"); }
bool IsShortColumnBracket(const QString& glyph) { return OneOf(glyph, u"（）《》【】"); }
bool IsCornerMark(const QString& glyph) { return OneOf(glyph, u"。，、；："); }
bool IsMiddleMark(const QString& glyph) { return OneOf(glyph, u"：；"); }

QString FullWidthForm(const QString& glyph) {
  if (glyph.size() != 1 || glyph[0].unicode() >= 0x7f) return glyph;
  const char16_t c = glyph[0].unicode();
  if (c < 0x21) return c == u' ' ? glyph : QString();
  // A fixed offset joins the two ranges: "A" (0x41) becomes U+FF21.
  return QString(QChar(char16_t(c + 0xfee0)));
}

int CellColumnSteps(const QString& text) {
  int steps = 0;
  for (const MarkupToken& token : ReadMarkup(text, {}))
    if (token.isGlyph() && !FullWidthForm(token.text).isEmpty()) ++steps;
  return steps;
}

QString VerticalForm(const QString& glyph) {
  // The order is that of the code points from U+FE10 on, as the index is the offset: 。 at 2 gives
  // U+FE12.
  static constexpr std::u16string_view kMarks = u"，、。：；！？";
  if (glyph.size() != 1) return {};
  const size_t at = kMarks.find(glyph[0].unicode());
  return at == std::u16string_view::npos ? QString() : QString(QChar(char16_t(0xFE10 + at)));
}

QString ColumnMarkGlyph(const QString& face, const QString& glyph) {
  const QString vertical = VerticalForm(glyph);
  if (vertical.isEmpty()) return ColumnBracketGlyph(face, glyph);
  return FontLibrary::Instance().Covers(face, vertical.at(0).unicode()) ? vertical : glyph;
}

QString ColumnBracketGlyph(const QString& face, const QString& glyph) {
  char16_t vertical = 0;
  if (OneOf(glyph, u"[［")) vertical = 0xFE47;
  else if (OneOf(glyph, u"]］")) vertical = 0xFE48;
  else return glyph;
  return FontLibrary::Instance().Covers(face, vertical) ? QString(QChar(vertical)) : glyph;
}
