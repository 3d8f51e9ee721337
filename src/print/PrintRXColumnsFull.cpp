#include "platform/MessageService.h"
#include "print/ColumnGlyphs.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

// A whole member text in columns, with the punctuation rules of the member
// texts: the column engine's simple count does not hold here, since a mark
// may hang below a full column and a break right after a full column must
// not add an empty one.

namespace {

constexpr Marks kFullMarks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;

class FullColumns {
 public:
  FullColumns(const QString& text, const QList<MarkupToken>& tokens, int perColumn,
              bool hangingAllowed)
      : text_(text), tokens_(tokens), perColumn_(perColumn),
        hangingAllowed_(hangingAllowed) {}

  int cx = 0, ty = 0, py = 0;
  int u = 0;
  double f = 0;
  double n = 0;
  bool limit = false;

  void NewColumn() {
    cx -= static_cast<int>(2.5 * u);
    py = ty;
    n = 0;
  }

  // After a full-width glyph fills the column (tokens_[i] is that glyph).
  void GlyphColumnEnd(qsizetype i) {
    const qsizetype next = i + 1;
    if (next < tokens_.size() && tokens_[next].kind == MarkupKind::BreakLetter) return;
    const qsizetype from = next < tokens_.size() ? tokens_[next].index : text_.size();
    // Two bytes of text or more still to come (in UTF-8).
    const qsizetype left = text_.size() - from;
    if (left >= 2 || (left == 1 && text_[from].unicode() >= 0x80)) {
      if (text_[from].unicode() < 0x80)
        limit = true;
      else if (IsNoLineStart(tokens_[next].text))
        limit = n == perColumn_ + 1;  // a mark hangs below the column; a second one does not
      else
        limit = true;
    }
    if (!hangingAllowed_) limit = true;
    if (limit && next < tokens_.size()) NewColumn();
  }

  // After a single-byte character fills the column.
  void CharacterColumnEnd(qsizetype i) {
    const qsizetype next = i + 1;
    if (next < tokens_.size() && tokens_[next].isGlyph() && IsNoLineStart(tokens_[next].text))
      return;  // the mark hangs
    limit = true;
    const int keep = cx;
    NewColumn();
    if (next >= tokens_.size()) cx = keep;
  }

 private:
  const QString& text_;
  const QList<MarkupToken>& tokens_;
  double perColumn_;
  bool hangingAllowed_;
};

}  // namespace

int CPrintRX::DrawVerticalColumnsFull(int x, int y, int, int count, QString text, int width,
                                      int height, QString face) {
  const LOGFONT body = MakeFaceFont(face, static_cast<int>(GetBodyRatio(face) * height), width,
                                    static_cast<int>(GetBodyWeight(face)));
  const LOGFONT name = MakeFaceFont(face, static_cast<int>(GetNameRatio(face) * nameFontSize),
                                    nameFontSize, static_cast<int>(GetNameWeight(face)));
  const LOGFONT rotated = MakeFaceFont(face, static_cast<int>(1.8 * height), width, 0, 2700);
  printerDC.SetBkMode(CDC::kTransparent);  // stays so after the call
  const ScopedSelection selected(printerDC, body);

  text = ApplyPrePass(text, PrePass::VerticalMember);
  if (ExceedsMarkupLimit(text)) {
    ShowMessage(MarkupTooLongMessage(text), AppTitle());
    return 0;
  }
  const QList<MarkupToken> tokens = ReadMarkup(text, kFullMarks);
  FullColumns c(text, tokens, count, printWord2 != u"0");
  c.cx = ToDevice(x);
  c.ty = c.py = ToDevice(y);
  c.u = height;
  c.f = bodySpacing / 1.5;
  const int wordOffset = ToDevice(wordPos);
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const MarkupToken& t = tokens[i];
    switch (t.kind) {
      case MarkupKind::NameRunStart:
        c.f = nameSpacing / 1.5;
        c.u = static_cast<int>(1.5 * width);
        printerDC.SelectFont(name);
        continue;
      case MarkupKind::NameRunEnd:
        c.f = bodySpacing / 1.5;
        c.u = width;
        printerDC.SelectFont(body);
        continue;
      case MarkupKind::BreakLetter:
        c.NewColumn();
        continue;
      case MarkupKind::LineEnd:
        if (!c.limit) c.cx -= static_cast<int>(2.5 * c.u);
        c.limit = false;
        c.py = c.ty;
        c.n = 0;
        continue;
      case MarkupKind::Glyph:
        break;
      default:
        continue;
    }
    const int u = c.u;
    if (t.fullWidth) {
      if (IsBracket(t.text)) {
        const ScopedSelection turned(printerDC, rotated);
        printerDC.TextOut(c.cx + 2 * u - 2, IsClosingBracket(t.text) ? c.py + u / 6 : c.py - u / 6,
                          t.text);
      } else if (IsCornerMark(t.text)) {
        printerDC.TextOut(c.cx + u, c.py - u, t.text);
      } else if (t.text == u"？" || t.text == u"！") {
        printerDC.TextOut(c.cx + u, c.py, t.text);
      } else {
        c.limit = false;
        printerDC.TextOut(c.cx, c.py, t.text);
      }
      c.py += static_cast<int>(u * c.f);
      c.n += 1;
      if (c.n >= count) c.GlyphColumnEnd(i);
      continue;
    }
    if (t.text == u".") {
      // Upright in the body font, whichever font is in effect around it.
      const ScopedSelection upright(printerDC, body);
      printerDC.TextOut(c.cx + static_cast<int>(0.6 * u), c.py - u / 2 - 5, t.text);
    } else {
      c.limit = false;
      const ScopedSelection turned(printerDC, rotated);
      printerDC.TextOut(c.cx + 2 * u + wordOffset, c.py, t.text);
    }
    c.py += static_cast<int>(u * c.f);
    c.n += 1;
    if (c.n >= count) c.CharacterColumnEnd(i);
  }
  return c.cx * 72 / kPrinterResolution - 10;
}
