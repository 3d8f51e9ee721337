#include "flows/PageIndexFlows.h"

#include "flows/ColumnWalk.h"
#include "flows/OuFlows.h"
#include "flows/PrinterFlowFace.h"
#include "print/PrintRX.h"

namespace {

int Truncated(double v) { return static_cast<int>(v); }

ColumnRules IndexRules(bool stopMarks) {
  ColumnRules r;
  r.prePass = PrePass::PageIndex;
  r.lengthLimit = false;
  r.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;
  if (stopMarks) r.marks |= Mark::BlockEnd;
  r.brackets = BracketPlacement::Index;
  r.dashes = true;
  r.nameStep = 1.7;
  r.halfStepMode = true;
  r.halfBreakWaitsForEnd = false;
  r.dropLeadingLineEnd = true;
  return r;
}

ColumnFonts IndexFonts(const CPrintRX& rx, int glyphWidth, int glyphStep, double rotatedWidth) {
  const QString& main = rx.mainFontName;
  ColumnFonts f;
  f.body = FlowFont(rx, main, Truncated(rx.GetBodyRatio(main) * glyphWidth), glyphWidth,
                    Truncated(rx.GetBodyWeight(main)));
  f.name = FlowFont(rx, main, Truncated(rx.GetNameRatio(main) * 1.5 * glyphWidth), Truncated(1.5 * glyphWidth),
                    Truncated(rx.GetNameWeight(main)));
  f.rotated = FlowFont(rx, main, Truncated(1.8 * glyphStep), Truncated(rotatedWidth * glyphWidth), 0, 2700);
  f.dash = FlowFont(rx, main, 2 * glyphStep, glyphWidth, 300);
  return f;
}

// The column moves of the three index flows. A "T" or an automatic break
// starts a column; a CR LF right behind such a start adds none.
class IndexColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  enum class Kind { Stepped, Fitted, Switching } kind = Kind::Stepped;
  int separator = 0, sepTop = 0, sepBottom = 0;
  int switchCount = 0, perColumnAfter = 0, topAfter = 0;
  int leftX = 0, rightX = 0;
  bool refused = false;  // Fitted: fewer than one column fits

  int FinalY() const { return ToPoints(Y); }

 protected:
  void Start() override {
    ColumnWalk::Start();
    if (kind != Kind::Fitted) return;
    const int area = Device(rightX - leftX);
    columns_ = (area / W) / 2;
    if (columns_ <= 0) {
      refused = true;
      code = 2;
      return;
    }
    step_ = area / columns_;
    X = Device(rightX) - step_ / 2 - W / 2;
    gap_ = (step_ / 2 - W / 2) * 72 / dpi;
    // Names stand centred on the column: their glyphs are wider than 孙 of the body.
    dc.SelectFont(fonts.name);
    nameShift = std::max(0, (dc.GetTextExtent(QStringLiteral("孙")).height() - W) / 2);
    dc.SelectFont(fonts.body);
  }

  void Touched() override { justStarted_ = false; }

  int Step() const {
    if (kind == Kind::Fitted) return step_;
    if (kind == Kind::Switching) return Truncated(2.5 * h);
    return Device(args.columnStep);
  }

  void ColumnChange(ColumnCause cause) override {
    const bool automatic = cause == ColumnCause::AfterFull || cause == ColumnCause::AfterHalf;
    if (cause == ColumnCause::LineEnd && justStarted_) {
      justStarted_ = false;
      return;
    }
    bool moved = true;
    if (cause == ColumnCause::LineEnd && pending) {
      pending = false;
      moved = false;
    } else if (automatic && AllConsumed()) {
      moved = false;
    } else {
      X = kind == Kind::Switching ? Truncated(X - 2.5 * h) : X - Step();
    }
    if (automatic) pending = true;
    if (cause != ColumnCause::LineEnd || automatic) justStarted_ = true;
    Y = Y0;
    rows = 0;
    if (kind == Kind::Switching) {
      if (cause != ColumnCause::AfterHalf && ++moves_ == switchCount && switchCount != 0) {
        perColumn = perColumnAfter;
        Y0 = Y = Device(topAfter);
        X = Truncated(X - 2.5 * h);
      }
      return StopAtLine();
    }
    const bool lineDue = separator == 1 && cause != ColumnCause::AfterHalf &&
                         !(cause == ColumnCause::AfterFull && AllConsumed());
    if (kind == Kind::Stepped) {
      StopAtLine();
      if (code == 0 && lineDue) {
        const int step = Step();
        Line(ToPoints(X + step) - ((step - W) / 2) * 72 / dpi, sepTop, sepBottom);
      }
      return;
    }
    if (cause == ColumnCause::LineEnd && !moved) return;
    if (count_ >= columns_ - 1) {
      code = 2;
      return;
    }
    const bool fittedLine = separator == 1 && (!automatic || !AllConsumed());
    if (fittedLine) {
      Line(ToPoints(X + step_) - gap_, sepTop, sepBottom);
      ++count_;
    }
  }

  void StopMark() override {
    code = 2;
    if (kind != Kind::Fitted) return;
    X -= step_;
    for (int k = count_; k < columns_ - 1; ++k) {
      Line(ToPoints(X + step_) - gap_, sepTop, sepBottom);
      X -= step_;
    }
  }

  void Finish() override {
    if (kind != Kind::Fitted || count_ == columns_ - 1) return;
    const int x = ToPoints(X) - gap_;
    rx.DrawLineCurrentPen(x, sepTop, x, sepBottom, 10);
  }

 private:
  bool justStarted_ = false;
  int moves_ = 0, columns_ = 0, step_ = 0, gap_ = 0, count_ = 0;
};

void Outputs(const FlowOutcome& out, bool* overflow, QString* remainder) {
  if (overflow) *overflow = out.stopped();
  if (remainder) *remainder = out.remainder;
}

}  // namespace

int FlowVerticalTextIndex(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
                          void* reserved, int limitX, int topTextSize, int separator, int sepTop,
                          int sepBottom) {
  if (rx.outputMode == 1)
    return FlowVerticalTextOuPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                 glyphStep, overflow, remainder, reserved, limitX, topTextSize);
  const FlowArgs a{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  static const ColumnRules rules = IndexRules(true);
  IndexColumns walk(rx, rules, a, IndexFonts(rx, glyphWidth, glyphStep, 1.0));
  walk.separator = separator;
  walk.sepTop = sepTop;
  walk.sepBottom = sepBottom;
  const FlowOutcome out = walk.Run();
  Outputs(out, overflow, remainder);
  return out.result;
}

int FlowVerticalTextIndexLines(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                               QString text, int glyphWidth, int glyphStep, bool* overflow,
                               QString* remainder, void*, int, int, int separator, int sepTop,
                               int sepBottom) {
  const FlowArgs a{rightX, y, 0, perColumn, text, glyphWidth, glyphStep, 0};
  static const ColumnRules rules = IndexRules(true);
  IndexColumns walk(rx, rules, a, IndexFonts(rx, glyphWidth, glyphStep, 1.0));
  walk.kind = IndexColumns::Kind::Fitted;
  walk.leftX = leftX;
  walk.rightX = rightX;
  walk.separator = separator;
  walk.sepTop = sepTop;
  walk.sepBottom = sepBottom;
  FlowOutcome out = walk.Run();
  if (walk.refused) out.remainder = text;
  Outputs(out, overflow, remainder);
  return out.result;
}

int FlowVerticalTextIndexPos(CPrintRX& rx, int x, int* y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, bool* overflow,
                             QString* remainder, void* reserved, int limitX, int topTextSize,
                             int switchCount, int perColumnAfter, int topAfter) {
  const int top = y ? *y : 0;
  if (rx.outputMode == 1)
    return FlowVerticalTextOuPdf(rx, x, top, columnStep, perColumn, std::move(text), glyphWidth,
                                 glyphStep, overflow, remainder, reserved, limitX, topTextSize);
  const FlowArgs a{x, top, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  static const ColumnRules rules = [] {
    ColumnRules r = IndexRules(false);
    r.dropLeadingLineEnd = false;
    return r;
  }();
  IndexColumns walk(rx, rules, a, IndexFonts(rx, glyphWidth, glyphStep, 1.5));
  walk.kind = IndexColumns::Kind::Switching;
  walk.switchCount = switchCount;
  walk.perColumnAfter = perColumnAfter;
  walk.topAfter = topAfter;
  const FlowOutcome out = walk.Run();
  Outputs(out, overflow, remainder);
  if (y) *y = walk.FinalY();
  return out.result;
}
