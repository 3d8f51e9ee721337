#include "chart/ChartPrintTypesetters.h"

#include "chart/ChartGlyphSetting.h"
#include "chart/ChartShapes.h"
#include "print/DeviceContext.h"
#include "print/MarkupReader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// As the glyph walk counts it: every character from U+0080 up is full-width.
bool IsFullWidthGlyph(const QString& glyph) { return !glyph.isEmpty() && glyph.front().unicode() >= 0x80; }

// The marks a box or rank form reads; the others are glyphs. The rank and
// the older plain forms print braces as they are.
Marks PrintMarks(PrintTypesetter form) {
  Marks marks = Marks(Mark::NameRun) | Mark::SpouseRun | Mark::BreakLetter;
  switch (form) {
    case PrintTypesetter::Columns:
    case PrintTypesetter::ColumnsRightToLeft:
    case PrintTypesetter::TurnedColumns:
    case PrintTypesetter::TurnedColumnsSpouseLeft:
      marks |= Mark::EmphasisRun;
      break;
    default:
      break;
  }
  return marks;
}

// The run state of one call of a box or rank typesetter. Positions are whole
// device units; an advance with a fraction is computed in floating point and
// truncated.
class PrintRun {
 public:
  PrintRun(CDC& dc, PrintTypesetter form, const PrintTypesetFonts& f, int x, int y, int step, int limit,
           int gw, int gh, int* counter)
      : dc_(dc), form_(form), f_(f), step_(step), limit_(limit), gw_(gw), gh_(gh), counter_(counter) {
    const bool turned = Turned();
    const int esc = turned ? 2700 : 0;
    if (form == PrintTypesetter::Rank) {
      name_ = ChartFont(f.rankFace, f.charset, 500, gw, 2.0 * gw, 0);
      heavy_ = ChartFont(f.rankFace, f.charset, 3000, 0.9 * gw, 2.0 * gh, 0);
    } else if (form == PrintTypesetter::RankChartFace) {
      name_ = ChartFont(f.face, f.charset, 500, gw, gh, 0);
      heavy_ = ChartFont(f.face, f.charset, 3000, 0.9 * gw, 2.0 * gh, 0);
    } else if (form == PrintTypesetter::ColumnsPlain) {
      name_ = heavy_ = ChartFont(f.face, f.charset, 500, gw, 1.2 * gh, 0);
    } else if (Lines()) {
      name_ = ChartFont(f.face, f.charset, 500, gw, 2.0 * gh, 0);
      heavy_ = ChartFont(f.face, f.charset, 500, gw, 1.2 * gh, 0);
      spouse_ = ChartFont(f.spouseFace, f.charset, 500, f.spouseSize, 1.2 * f.spouseSize, 0);
    } else {
      name_ = ChartFont(f.face, f.charset, f.faceWeight, gw, double(f.faceRatio) * gw, esc);
      small_ = ChartFont(f.face, f.charset, 500, gw * 2 / 3, gh * 4 / 3, esc);
      spouse_ = ChartFont(f.spouseFace, f.charset, f.spouseWeight, f.spouseSize,
                         double(f.spouseRatio) * f.spouseSize, esc);
      heavy_ = turned ? ChartFont(f.face, f.charset, 3000, gw, 2.0 * gw, esc)
                      : ChartFont(f.face, f.charset, 500, gw, 1.2 * gh, 0);
    }
    x_ = x;
    right_ = x;
    highest_ = bottom_ = y;
    top_ = (form == PrintTypesetter::Columns || form == PrintTypesetter::ColumnsRightToLeft ||
            form == PrintTypesetter::ColumnsPlain)
               ? y
               : y - 30;
    y_ = top_;
    end_ = x;
    if (Lines()) {
      // A line starts at x; the end position follows the lines down from y.
      top_ = x;
      y_ = y;
      end_ = y;
    }
    w_ = gh;
    previous_ = dc.SelectFont(name_);
  }
  ~PrintRun() { dc_.SelectFont(previous_); }

  int Set(const QList<MarkupToken>& tokens) {
    SetChartGlyphs(*this, tokens);
    return end_;
  }
  int y() const { return y_; }
  // The right edge of the glyphs drawn (the x argument when none was).
  int right() const { return right_; }
  // The top of the highest glyph cell drawn and the foot of the lowest (the
  // y argument when none was).
  int top() const { return highest_; }
  int bottom() const { return bottom_; }

 private:
  friend void ::SetChartGlyphs<PrintRun>(PrintRun&, const QList<MarkupToken>&);

  bool Turned() const {
    return form_ == PrintTypesetter::TurnedColumns || form_ == PrintTypesetter::TurnedColumnsSpouseLeft;
  }
  bool Leftward() const {
    return form_ == PrintTypesetter::ColumnsRightToLeft || form_ == PrintTypesetter::TurnedColumnsSpouseLeft;
  }
  int s() const { return f_.spouseSize; }
  bool Rank() const { return form_ == PrintTypesetter::Rank || form_ == PrintTypesetter::RankChartFace; }
  bool Lines() const {
    return form_ == PrintTypesetter::LinesPlain || form_ == PrintTypesetter::LinesPlainPoints;
  }
  bool Plain() const { return form_ == PrintTypesetter::ColumnsPlain || Lines(); }

  void SetMark(MarkupKind kind) {
    if (Rank()) return RankMark(kind);
    if (Plain()) return PlainMark(kind);
    switch (kind) {
      case MarkupKind::NameRunStart:
        if (Turned()) {
          w_ = gh_;
          dc_.SelectFont(name_);
        } else {
          bracket_ = true;
          w_ = 2 * gh_;
          dc_.SelectFont(heavy_);
        }
        break;
      case MarkupKind::NameRunEnd:
        w_ = gh_;
        if (Turned()) {
          dc_.SelectFont(heavy_);
        } else {
          bracket_ = false;
          dc_.SelectFont(name_);
        }
        break;
      case MarkupKind::EmphasisRunStart:
        brace_ = true;
        w_ = gh_ * 2 / 3;
        dc_.SelectFont(small_);
        break;
      case MarkupKind::EmphasisRunEnd:
        brace_ = false;
        w_ = gh_;
        dc_.SelectFont(name_);
        break;
      case MarkupKind::SpouseRunStart:
        if (f_.redSpouse == 1) dc_.SetTextColor(QColor(255, 0, 0));
        dc_.SelectFont(spouse_);
        // Turned, the spouse column's glyphs lie left of its point as wide
        // as the spouse font is high: set right of the name, a spouse font
        // larger than the name's takes a wider step, off the name's glyphs.
        // Upright and read from the right, the spouse column stands left of
        // the name as wide as its own glyphs: a spouse font larger than the
        // name's would otherwise set each wife on her husband's name.
        if (Leftward() || f_.spouseLeft != 1)
          NewColumn(Turned() && !Leftward() ? std::max(2 * w_, std::abs(spouse_.lfHeight))
                    : Leftward() && !Turned() ? std::max(2 * w_, 2 * s())
                                              : 2 * w_);
        count_ = 0;
        spouse_mode_ = true;
        break;
      case MarkupKind::SpouseRunEnd:
        if (f_.redSpouse == 1) dc_.SetTextColor(QColor(0, 0, 0));
        dc_.SelectFont(name_);
        if (form_ == PrintTypesetter::ColumnsRightToLeft) {
          // The name that follows starts again at the top of the spouse column.
          y_ = top_;
          count_ = 0;
        } else if (!Leftward() && f_.spouseLeft == 1) {
          NewColumn(Turned() ? 2 * w_ : 2 * s());
        }
        spouse_mode_ = false;
        break;
      case MarkupKind::BreakLetter:
        NewColumn(Turned() && !spouse_mode_ ? 2 * w_ : 2 * s());
        break;
      default:
        break;
    }
  }

  // The older forms: the spouse run and the name run are one bracket run,
  // which either closing mark ends.
  void PlainMark(MarkupKind kind) {
    switch (kind) {
      case MarkupKind::SpouseRunStart:
        NewColumn(2 * w_);
        bracket_ = true;
        // The line form sets the spouse run in its spouse font.
        dc_.SelectFont(Lines() ? spouse_ : heavy_);
        break;
      case MarkupKind::NameRunStart:
        bracket_ = true;
        dc_.SelectFont(heavy_);
        break;
      case MarkupKind::SpouseRunEnd:
      case MarkupKind::NameRunEnd:
        bracket_ = false;
        dc_.SelectFont(name_);
        break;
      case MarkupKind::BreakLetter:
        NewColumn(2 * w_);
        break;
      default:
        break;
    }
  }

  void RankMark(MarkupKind kind) {
    switch (kind) {
      case MarkupKind::NameRunStart:
        w_ = 2 * gh_;
        dc_.SelectFont(heavy_);
        break;
      case MarkupKind::NameRunEnd:
        w_ = gh_;
        dc_.SelectFont(name_);
        break;
      case MarkupKind::SpouseRunStart:
      case MarkupKind::BreakLetter:
        NewColumn(2 * w_);
        break;
      case MarkupKind::SpouseRunEnd:
        // Not drawn, but it takes a half-width glyph's place.
        Advance(double(2 * w_), 0.8, 2 * w_);
        break;
      default:
        break;
    }
  }

  void Full(const QString& glyph) {
    if (Lines()) {
      Out(x_, y_, glyph);
      Advance(double(2 * w_), 1, 2 * w_);
      return;
    }
    if (form_ == PrintTypesetter::ColumnsPlain) {
      Out(x_, y_, glyph);
      Advance(double(2 * w_), 1, 2 * w_);
      return;
    }
    if (Rank()) {
      Out(int(x_ - 0.37 * gw_), y_, glyph);
      Advance(double(2 * w_), 1, 2 * w_);
      return;
    }
    if (Turned()) {
      const double shift = brace_ ? 0.37 * gw_ + gw_ / 2 : 0.37 * gw_;
      Out(int(x_ - shift), y_, glyph);
      // A spouse's glyphs step by their own size, as upright.
      Advance(f_.stepFactor * (spouse_mode_ ? s() : w_), 1, 2 * w_);
      return;
    }
    if (bracket_) Out(x_, y_, glyph);
    else if (brace_) Out(x_ + w_ / 2, y_, glyph);
    else Out(x_, y_, glyph);
    Advance(f_.stepFactor * (spouse_mode_ ? s() : w_), 1, 2 * w_);
  }

  void Half(const QString& glyph, bool space) {
    if (Lines()) {
      Out(x_, y_, glyph);
      Advance(space ? 2.0 * w_ : 1.5 * w_, 0.8, 2 * w_);
      return;
    }
    if (form_ == PrintTypesetter::ColumnsPlain) {
      Out(x_ + w_ / 2 + 5, bracket_ ? y_ - w_ / 3 : y_ - w_ / 2 - 5, glyph);
      Advance(space ? 2.0 * w_ : 1.5 * w_, 0.8, 2 * w_);
      return;
    }
    if (Rank()) {
      Out(x_, y_, glyph);
      Advance(double(2 * w_), 0.8, 2 * w_);
      return;
    }
    if (Turned()) {
      Out(x_, y_, glyph);
      // From the first half-width glyph on a column holds seven.
      limit_ = 7;
      Advance(f_.stepFactor * (spouse_mode_ ? s() : w_) / 2, 0.8, w_);
      return;
    }
    if (bracket_) Out(x_ + w_ / 2 + 5, y_ - w_ / 3, glyph);
    else Out(x_ + w_ / 2 + 5, y_, glyph);
    double along;
    if (spouse_mode_) along = space ? f_.stepFactor * s() : f_.stepFactor * s() / 2;
    else along = space ? f_.stepFactor * w_ : f_.stepFactor * w_ / 2 * 1.5;
    Advance(along, 0.8, 2 * w_);
  }

  // Draws one glyph and notes how far right and down it reaches: a
  // full-width glyph is twice the font's width wide, others once, and its
  // cell the font's height high; a turned glyph lies left of its point,
  // its width running down the page.
  void Out(int x, int y, const QString& glyph) {
    dc_.TextOut(x, y, glyph);
    const LOGFONT& font = dc_.font();
    const int across = (IsFullWidthGlyph(glyph) ? 2 : 1) * font.lfWidth;
    const bool turned = font.lfEscapement != 0;
    right_ = std::max(right_, x + (turned ? 0 : across));
    highest_ = drawn_ ? std::min(highest_, y) : y;
    bottom_ = std::max(bottom_, y + (turned ? across : std::abs(font.lfHeight)));
    drawn_ = true;
  }

  // Moves down (along a line: right) by `along`, counts the glyph and breaks
  // the column (line) when full.
  void Advance(double along, double cells, int breakStep) {
    if (Lines()) x_ = int(x_ + along);
    else y_ = int(y_ + along);
    count_ += cells;
    if (count_ >= limit_) NewColumn(breakStep);
  }

  void NewColumn(int along) {
    if (Lines()) {
      y_ += along;
      end_ += step_;
      x_ = top_;
      ++*counter_;
      count_ = 0;
      return;
    }
    if (Leftward()) {
      x_ -= along;
      end_ -= step_;
    } else {
      x_ += along;
      end_ += step_;
    }
    y_ = top_;
    ++*counter_;
    count_ = 0;
  }

  CDC& dc_;
  PrintTypesetter form_;
  const PrintTypesetFonts& f_;
  int step_;
  double limit_;
  int gw_, gh_;
  int* counter_;
  LOGFONT name_, small_, spouse_, heavy_, previous_;
  int x_ = 0, y_ = 0, top_ = 0, end_ = 0, w_ = 0;
  int right_ = 0, highest_ = 0, bottom_ = 0;
  bool drawn_ = false;
  double count_ = 0;
  bool bracket_ = false, brace_ = false, spouse_mode_ = false;
};

// Where the first mark of the kind stands in the text; -1 when there is none.
qsizetype FirstMarkAt(const QList<MarkupToken>& tokens, MarkupKind kind) {
  for (const MarkupToken& token : tokens)
    if (token.kind == kind) return token.index;
  return -1;
}

// The spouse-left turned form sets the text with its leading spouse run
// moved behind the name: (李氏)张三 becomes 张三(李氏). All up to the first
// spouse run's end moves, whatever stands before its start.
QString SpouseRunLast(const QString& text, const QList<MarkupToken>& tokens) {
  const qsizetype close = FirstMarkAt(tokens, MarkupKind::SpouseRunEnd);
  if (close < 0) return text;
  return text.mid(close + 1) + text.left(close + 1);
}

}  // namespace

int SetPrintText(CDC& dc, PrintTypesetter form, const PrintTypesetFonts& fonts, int x, int y, int step,
                 int limit, const QString& text, int glyphWidth, int glyphHeight, int* counter,
                 TypesetEnd* end) {
  const Marks marks = PrintMarks(form);
  QList<MarkupToken> tokens = ReadMarkup(text, marks);
  if (form == PrintTypesetter::TurnedColumnsSpouseLeft) tokens = ReadMarkup(SpouseRunLast(text, tokens), marks);
  const int previousMode = dc.SetBkMode(CDC::kTransparent);
  int ignored = 0;
  // The points form turns its place into device units and counts nothing.
  const bool points = form == PrintTypesetter::LinesPlainPoints;
  if (points) {
    x = x * dc.unitsPerInch() / 72;
    y = y * dc.unitsPerInch() / 72;
  }
  int* columns = counter && !points ? counter : &ignored;
  int endPosition = 0;
  int lastY = 0;
  int right = x;
  int top = y, bottom = y;
  {
    PrintRun run(dc, form, fonts, x, y, step, limit, glyphWidth, glyphHeight, columns);
    endPosition = run.Set(tokens);
    lastY = run.y();
    right = run.right();
    top = run.top();
    bottom = run.bottom();
  }
  if (end) {
    end->right = right;
    end->top = top;
    end->bottom = bottom;
  }
  const bool turned = form == PrintTypesetter::TurnedColumns || form == PrintTypesetter::TurnedColumnsSpouseLeft;
  if (turned) {
    if (end) {
      end->x = endPosition;
      end->y = lastY;
    }
    // A box whose spouse run is empty, "()", counts no further column (nor
    // does one that opens with a spouse run's end and has no start).
    if (fonts.spouseLeft == 1 &&
        FirstMarkAt(tokens, MarkupKind::SpouseRunEnd) == FirstMarkAt(tokens, MarkupKind::SpouseRunStart) + 1)
      *columns = 0;
  }
  dc.SetBkMode(previousMode);
  return endPosition - 13;
}

namespace {

// How the label and heading setters differ: their fonts, which one they
// start in, how far a glyph moves the point, and whether they set one line.
struct LabelStyle {
  double bodyWeight = 400, nameWeight = 700;
  double bodyHeight = 1.5;                   // x glyph size
  double nameWidth = 1.5, nameHeight = 3.0;  // x glyph width, x glyph size
  int bodyEscapement = 0, nameEscapement = 0;
  bool startInName = true;
  double fullAdvance = 3.0;      // x the current size V
  double fullAdvanceStep = 0.0;  // when set: x the column step instead
  double halfAdvance = 2.25;     // x V
  double halfCells = 0.5;
  double halfBreak = 2.0;        // x step of a column broken by a half-width glyph, x V
  bool line = false;             // one line along x: no marks, no columns
};

int SetLabelText(CDC& dc, const LabelTypesetFonts& fonts, const LabelStyle& style, int x, int y, int step,
                 int limit, const QString& text, int glyphWidth, int glyphSize) {
  const int previousMode = dc.SetBkMode(CDC::kTransparent);
  const LOGFONT body = ChartFont(fonts.face, fonts.charset, style.bodyWeight, glyphWidth,
                                style.bodyHeight * glyphSize, style.bodyEscapement);
  const LOGFONT name = ChartFont(fonts.face, fonts.charset, style.nameWeight, style.nameWidth * glyphWidth,
                                style.nameHeight * glyphSize, style.nameEscapement);
  const LOGFONT previous = dc.SelectFont(style.startInName ? name : body);
  const int d = dc.unitsPerInch();
  int px = x * d / 72;
  int py = y * d / 72;
  const int top = py;
  int end = x;
  int v = glyphSize;
  double count = 0;
  const auto newColumn = [&](double along) {
    px = int(px - along);
    end -= step;
    py = top;
    count = 0;
  };
  // The line form drops the name run's marks and prints "T".
  const Marks marks = style.line ? Marks(Mark::NameRun) : Mark::NameRun | Mark::BreakLetter;
  for (const MarkupToken& t : ReadMarkup(text, marks)) {
    if (style.line) {
      if (!t.isGlyph()) continue;
      dc.TextOut(px, py, t.text);
      px = int(px + (t.fullWidth ? 2.0 : 1.5) * glyphSize);
      continue;
    }
    switch (t.kind) {
      case MarkupKind::NameRunStart:
        v = 2 * glyphSize;
        dc.SelectFont(name);
        continue;
      case MarkupKind::NameRunEnd:
        v = glyphSize;
        dc.SelectFont(body);
        continue;
      case MarkupKind::BreakLetter:
        newColumn(2.5 * v);
        continue;
      default:
        break;
    }
    if (!t.fullWidth) {
      dc.TextOut(px, py, t.text);
      py = int(py + style.halfAdvance * v);
      count += style.halfCells;
      if (count >= limit) newColumn(style.halfBreak * v);
      continue;
    }
    dc.TextOut(px, py, t.text);
    py = int(py + (style.fullAdvanceStep > 0 ? style.fullAdvanceStep * step : style.fullAdvance * v));
    count += 1;
    if (count >= limit) newColumn(2.5 * v);
  }
  dc.SelectFont(previous);
  dc.SetBkMode(previousMode);
  return end - glyphWidth + 20;
}

// The headings: bold fonts of 1.5 and 2.25 times the size, upright.
LabelStyle HeadingStyle() {
  LabelStyle style;
  style.bodyWeight = style.nameWeight = 700;
  style.nameHeight = 2.25;
  style.startInName = false;
  style.fullAdvance = 1.5;
  style.halfAdvance = 1.5;
  return style;
}

}  // namespace

int PrintLabelColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                      const QString& text, int glyphWidth, int glyphSize) {
  LabelStyle style;
  style.bodyWeight = fonts.bodyWeight;
  style.nameWeight = fonts.nameWeight;
  style.nameEscapement = fonts.turned == 1 ? 2700 : 0;
  return SetLabelText(dc, fonts, style, x, y, step, limit, text, glyphWidth, glyphSize);
}

int PrintHeadingColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                        const QString& text, int glyphWidth, int glyphSize) {
  return SetLabelText(dc, fonts, HeadingStyle(), x, y, step, limit, text, glyphWidth, glyphSize);
}

int PrintLargeHeadingColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                             const QString& text, int glyphWidth, int glyphSize) {
  LabelStyle style = HeadingStyle();
  style.startInName = true;
  style.fullAdvanceStep = 2.5;
  return SetLabelText(dc, fonts, style, x, y, step, limit, text, glyphWidth, glyphSize);
}

int PrintHeadingLine(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                     const QString& text, int glyphWidth, int glyphSize) {
  LabelStyle style = HeadingStyle();
  style.bodyEscapement = style.nameEscapement = 900;
  style.line = true;
  return SetLabelText(dc, fonts, style, x, y, step, limit, text, glyphWidth, glyphSize);
}
