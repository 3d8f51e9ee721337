#include "flows/ColumnWalk.h"
#include "flows/FlowRunners.h"
#include "flows/PageIndexFlows.h"
#include "flows/PrinterFlowFace.h"
#include "print/PrintRX.h"

namespace {

int T(double v) { return static_cast<int>(v); }

ColumnRules BoxedRules() {
  ColumnRules r;
  r.prePass = PrePass::PageIndex;
  r.lengthLimit = false;
  r.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::ReverseRun |
            Mark::BlockEnd;
  r.brackets = BracketPlacement::Index;
  r.dashes = true;
  r.reverseBoxes = true;
  r.nameStep = 1.7;
  r.halfStepMode = true;
  r.squeeze = true;
  r.halfBreakWaitsForLetter = r.halfBreakWaitsForEnd = false;
  r.nameRunPrefix = r.reversePrefix = true;
  r.dropLeadingLineEnd = true;
  return r;
}

ColumnFonts BoxedFonts(const CPrintRX& rx, int w, int h) {
  const QString& main = rx.mainFontName;
  ColumnFonts f;
  f.body = FlowFont(rx, main, T(rx.GetBodyRatio(main) * w), w, T(rx.GetBodyWeight(main)));
  f.name = FlowFont(rx, main, T(rx.GetNameRatio(main) * (w * 1.5)), T(w * 1.5),
                    T(rx.GetNameWeight(main)));
  f.rotated = FlowFont(rx, main, T(h * 1.8), w, 0, 2700);
  f.dash = FlowFont(rx, main, 2 * h, w, 300);
  return f;
}

// Columns a column step apart down to the left limit, stopping in the band
// around the centre fold of a two-leaf sheet.
class BoxedColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  int foldWidth = 0, separator = 0, sepTop = 0, sepBottom = 0;

 protected:
  int HalfFold() const { return (foldWidth + 4) / 2; }
  void ColumnChange(ColumnCause cause) override {
    const int step = Device(args.columnStep);
    if (cause == ColumnCause::LineEnd && pending)
      pending = false;
    else if (cause != ColumnCause::AfterHalf || !AllConsumed())
      X -= step;
    const bool automatic = cause == ColumnCause::AfterFull || cause == ColumnCause::AfterHalf;
    if (automatic) pending = true;
    Y = Y0;
    rows = 0;
    const int limit = args.limitX + HalfFold();
    StopAtFold(args.limitX, limit - (cause == ColumnCause::AfterFull ? 22 : 25), limit + 30);
    const bool lineDue = separator == 1 && cause != ColumnCause::Letter &&
                         !(cause == ColumnCause::AfterFull && AllConsumed());
    if (code == 0 && lineDue) Line(ToPoints(step + X) - ((step - W) / 2) * 72 / dpi, sepTop, sepBottom);
  }
  void StopMark() override { code = ToPoints(X) > args.limitX + HalfFold() - 45 ? 1 : 2; }
  int Result() const override { return ToPoints(X); }
};

// Two leaves, each with a whole number of columns, ruled with the pen the
// caller selected.
class LinedColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  int leftX = 0, rightX = 0, margin = 0, ruleFlag = 0, ruleTop = 0, ruleBottom = 0;
  bool refused = false;

 protected:
  void Start() override {
    const int leaf = (rightX - leftX) / 2 - margin;
    const int leafDevice = Device(leaf);
    k_ = 2 * ((leafDevice / W) / 2);
    Y0 = Y = Device(args.y);
    if (k_ <= 0) {
      refused = true;
      code = 2;
      return;
    }
    P_ = leafDevice / (k_ / 2);
    X = Device(rightX) - P_ / 2 - W / 2;
    leftLeaf_ = Device(leftX + leaf);
    R_ = (P_ / 2 - W / 2) * 72 / dpi;
    dc.SelectFont(fonts.name);
    nameShift = (dc.GetTextExtent(QStringLiteral("孙")).width() - W) / 2;
    dc.SelectFont(fonts.body);
  }
  void Rule(int x) { rx.DrawLineCurrentPen(x, ruleTop, x, ruleBottom, 10); }
  void ToLeftLeaf(bool afterHalf) {
    X = afterHalf ? leftLeaf_ - W - W / 2 : leftLeaf_ - P_ / 2 - W / 2;
  }
  void ColumnChange(ColumnCause cause) override {
    bool moved = true;
    if (cause == ColumnCause::LineEnd && pending) {
      pending = false;
      moved = false;
    } else if (cause != ColumnCause::Letter && cause != ColumnCause::LineEnd && AllConsumed()) {
      moved = false;
    } else {
      X -= P_;
    }
    if (cause == ColumnCause::AfterFull || cause == ColumnCause::AfterHalf) pending = true;
    Y = Y0;
    rows = 0;
    if (c_ >= k_ - 1) {
      code = 2;
    } else if (c_ == k_ / 2 - 1) {
      if (cause == ColumnCause::LineEnd && !moved) return;
      ToLeftLeaf(cause == ColumnCause::AfterHalf);
      ++c_;
    } else {
      const bool marked = cause == ColumnCause::Letter || cause == ColumnCause::LineEnd;
      if (ruleFlag != 1 || (marked && AllConsumed()) || (cause == ColumnCause::LineEnd && !moved))
        return;
      Rule(ToPoints(X + P_) - R_);
      ++c_;
    }
  }
  void StopMark() override {
    const bool rightLeaf = c_ <= k_ / 2 - 1;
    const int last = rightLeaf ? k_ / 2 - 1 : k_ - 1;
    X -= P_;
    for (int n = c_; n < last; ++n) {
      Rule(ToPoints(X + P_) - R_);
      X -= P_;
    }
    if (!rightLeaf) {
      code = 2;
      return;
    }
    ToLeftLeaf(false);
    c_ = k_ / 2;
    Y = Y0;
    rows = 0;
  }
  void Finish() override {
    if (c_ != k_ - 1 && c_ != k_ / 2 - 1) Rule(ToPoints(X) - R_);
  }

 private:
  int k_ = 0, P_ = 0, R_ = 0, leftLeaf_ = 0, c_ = 0;
};

// The boxed Ou column: 2.5 units between columns, a fixed pitch, the fold
// codes with wider margins.
class BoxedOuColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  int foldWidth = 0;

 protected:
  void ColumnChange(ColumnCause cause) override {
    bool moved = true;
    if (cause == ColumnCause::LineEnd && pending) {
      pending = false;
      moved = false;
    } else if (cause == ColumnCause::AfterHalf && AllConsumed()) {
      moved = false;
    } else {
      X = T(X - 2.5 * Device(args.columnStep));
    }
    if (cause == ColumnCause::AfterFull && moved) pending = true;
    Y = Y0;
    rows = 0;
    const int fold = args.limitX + (foldWidth + 4) / 2;
    StopAtFold(args.limitX + 10, fold - 22, fold + 42);
  }
};

FlowOutcome IndexBoxed(CPrintRX& rx, const FlowArgs& a) {
  static const ColumnRules rules = BoxedRules();
  BoxedColumns walk(rx, rules, a, BoxedFonts(rx, a.glyphWidth, a.glyphStep));
  walk.foldWidth = a.foldWidth;
  walk.separator = a.separator;
  walk.sepTop = a.sepTop;
  walk.sepBottom = a.sepBottom;
  return walk.Run();
}

FlowOutcome IndexBoxed2(CPrintRX& rx, const FlowArgs& a) {
  static const ColumnRules rules = BoxedRules();
  LinedColumns walk(rx, rules, a, BoxedFonts(rx, a.glyphWidth, a.glyphStep));
  walk.leftX = a.leftX;
  walk.rightX = a.x;
  walk.margin = a.leafMargin;
  walk.ruleFlag = a.separator;
  walk.ruleTop = a.sepTop;
  walk.ruleBottom = a.sepBottom;
  FlowOutcome out = walk.Run();
  // A leaf too narrow for a column leaves the whole text over.
  if (walk.refused) out.remainder = a.text;
  return out;
}

FlowOutcome BoxedOu(CPrintRX& rx, const FlowArgs& a) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  const QString& main = rx.mainFontName;
  ColumnFonts f;
  f.body = FlowFont(rx, main, T(rx.GetBodyRatio(main) * glyphStep), glyphWidth,
                    T(rx.GetBodyWeight(main)));
  f.name = FlowFont(rx, main, T(glyphStep * 2.25), T(glyphWidth * 1.5), 700);
  f.rotated = FlowFont(rx, main, T(glyphStep * 1.8), T(glyphWidth * 1.5), 0, 2700);
  f.narrow = FlowFont(rx, main, 2 * glyphStep, T(glyphWidth * 0.5), 300);
  ColumnRules rules;
  rules.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::ReverseRun |
                Mark::EmphasisRun;
  rules.brackets = BracketPlacement::FullUp;
  rules.reverseBoxes = true;
  rules.nameSpacing = false;
  rules.advance = GlyphAdvance::Fixed;
  rules.fixedPitch = (a.pitch * rx.GetDC()->unitsPerInch() / 72) / 10;
  rules.halfBreakWaitsForLetter = rules.halfBreakWaitsForEnd = false;
  rules.nameRunPrefix = rules.reversePrefix = true;
  BoxedOuColumns walk(rx, rules, a, f);
  walk.foldWidth = a.foldWidth;
  return walk.Run();
}

}  // namespace

FlowOutcome RunBoxedIndexFlow(CPrintRX& rx, FlowId id, const FlowArgs& a) {
  switch (id) {
    case FlowId::IndexBoxed:
      return IndexBoxed(rx, a);
    case FlowId::IndexBoxed2:
      return IndexBoxed2(rx, a);
    default:
      return BoxedOu(rx, a);
  }
}

int FlowVerticalTextIndexBoxed(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                               QString text, int glyphWidth, int glyphStep, int* overflow,
                               QString* remainder, QString, int limitX, int, int foldWidth,
                               int separator, int sepTop, int sepBottom) {
  FlowArgs a{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.foldWidth = foldWidth;
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexBoxed, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexBoxed2(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                                QString text, int glyphWidth, int glyphStep, int* overflow,
                                QString* remainder, QString, int, int, int, int ruleFlag,
                                int ruleTop, int ruleBottom, int leafMargin) {
  FlowArgs a{rightX, y, 0, perColumn, std::move(text), glyphWidth, glyphStep, 0};
  a.leftX = leftX;
  a.leafMargin = leafMargin;
  a.separator = ruleFlag;
  a.sepTop = ruleTop;
  a.sepBottom = ruleBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexBoxed2, std::move(a)), overflow, remainder);
}

int FlowVerticalTextBoxedOu(CPrintRX& rx, int x, int y, int unit, int perColumn, QString text,
                            int glyphWidth, int glyphStep, int* overflow, QString* remainder,
                            QString, int limitX, int, int foldWidth, int pitch) {
  FlowArgs a{x, y, unit, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.foldWidth = foldWidth;
  a.pitch = pitch;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::BoxedOu, std::move(a)), overflow, remainder);
}
