#include "chart/ChartTypesetters.h"

#include "chart/ChartGlyphSetting.h"
#include "chart/ChartShapes.h"
#include "print/DeviceContext.h"

namespace {

LOGFONT MakeFont(const ScreenFonts& fonts, int weight, double width, double height, int escapement) {
  return ChartFont(fonts.face, fonts.charset, weight, width, height, escapement);
}

// The run state of one call.
class ScreenRun {
 public:
  ScreenRun(CDC& dc, ScreenTypesetter form, const ScreenFonts& fonts, int x, int y, int step, int limit,
            int gw, int gh, int* counter)
      : dc_(dc), form_(form), x0_(x), step_(step), limit_(limit), gw_(gw), gh_(gh), counter_(counter) {
    const int escapement = form == ScreenTypesetter::Lines ? 0 : fonts.escapement;
    base_ = MakeFont(fonts, 500, fonts.spouseSize, 2.0 * fonts.spouseSize, escapement);
    heavy_ = MakeFont(fonts, 3000, gw, 2.0 * gw, escapement);
    small_ = MakeFont(fonts, 3000, 0.75 * gw, 1.5 * gw, escapement);
    x_ = x;
    y_ = y - 30;
    top_ = y_;
    end_ = form == ScreenTypesetter::Lines ? y : x;
    w_ = gh;
    previous_ = dc.SelectFont(base_);
  }
  ~ScreenRun() { dc_.SelectFont(previous_); }

  int Set(const QString& text) {
    SetChartGlyphs(*this, ReadMarkup(text, Honoured()));
    return end_ - 13;
  }

 private:
  friend void ::SetChartGlyphs<ScreenRun>(ScreenRun&, const QList<MarkupToken>&);

  bool lines() const { return form_ == ScreenTypesetter::Lines; }

  // The marks the form reads; the others are glyphs.
  Marks Honoured() const {
    Marks marks = Marks(Mark::NameRun) | Mark::SpouseRun | Mark::BreakLetter;
    if (form_ == ScreenTypesetter::Name) marks |= Mark::EmphasisRun;
    return marks;
  }

  void SetMark(MarkupKind kind) {
    switch (kind) {
      case MarkupKind::NameRunStart:
        if (!lines()) w_ = gh_;
        dc_.SelectFont(heavy_);
        break;
      case MarkupKind::NameRunEnd:
        if (form_ == ScreenTypesetter::Name) w_ = gh_;
        dc_.SelectFont(base_);
        break;
      case MarkupKind::EmphasisRunStart:
        brace_ = true;
        w_ = 0.75 * gh_;
        beforeBrace_ = dc_.SelectFont(small_);
        break;
      case MarkupKind::EmphasisRunEnd:
        brace_ = false;
        w_ = gh_;
        dc_.SelectFont(beforeBrace_);
        break;
      case MarkupKind::SpouseRunStart:
      case MarkupKind::BreakLetter:
        NewColumn(2 * w_);
        break;
      case MarkupKind::SpouseRunEnd:
        Advance(false);
        break;
      default:
        break;
    }
  }

  void Full(const QString& glyph) {
    const double gx = x_ - 0.37 * gw_;
    if (lines()) {
      dc_.TextOut(int(gx), int(y_), glyph);
      x_ += 2 * w_;
    } else if (brace_) {
      // The small mark (the female 女 after a name) stands below the glyph
      // before it, centred in the column: raised, it ran into that glyph.
      const double narrower = (2.0 - 2 * 0.75) * gw_ / 2;
      dc_.TextOut(int(gx + narrower), int(y_), glyph);
      y_ += 2 * w_ - 0.25 * w_;
    } else {
      dc_.TextOut(int(gx), int(y_), glyph);
      y_ += form_ == ScreenTypesetter::Rank ? 2.2 * w_ : 2 * w_;
    }
    count_ += 1;
    if (count_ >= limit_) NewColumn(2 * w_);
  }

  void Half(const QString& glyph, bool space) {
    dc_.TextOut(int(x_), int(y_), glyph);
    Advance(space);
  }

  // The advance of a half-width glyph (also of ")", which is not drawn).
  void Advance(bool space) {
    if (lines()) x_ += space ? 3 * w_ : 2 * w_;
    else y_ += 2 * w_;
    // The rank form keeps the caller's limit; the others allow 7 from the
    // first half-width glyph on.
    if (form_ != ScreenTypesetter::Rank) limit_ = 7;
    count_ += 0.8;
    if (count_ >= limit_) NewColumn(form_ == ScreenTypesetter::Rank ? 2 * w_ : w_);
  }

  // A new column (x moves by `along`), or for the horizontal form a new line.
  void NewColumn(double along) {
    if (lines()) {
      y_ += along;
      x_ = x0_;
    } else {
      x_ += along;
      y_ = top_;
    }
    end_ += step_;
    ++*counter_;
    count_ = 0;
  }

  CDC& dc_;
  ScreenTypesetter form_;
  int x0_, step_;
  double limit_;
  int gw_, gh_;
  int* counter_;
  LOGFONT base_, heavy_, small_, previous_, beforeBrace_;
  double x_ = 0, y_ = 0, top_ = 0, w_ = 0, count_ = 0;
  int end_ = 0;
  bool brace_ = false;
};

}  // namespace

int SetScreenText(CDC& dc, ScreenTypesetter form, const ScreenFonts& fonts, int x, int y, int step,
                  int limit, const QString& text, int glyphWidth, int glyphHeight, int* counter) {
  const int previousMode = dc.SetBkMode(CDC::kTransparent);
  int ignored = 0;
  ScreenRun run(dc, form, fonts, x, y, step, limit, glyphWidth, glyphHeight, counter ? counter : &ignored);
  const int result = run.Set(text);
  dc.SetBkMode(previousMode);
  return result;
}
