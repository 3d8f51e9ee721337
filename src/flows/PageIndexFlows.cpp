#include "flows/PageIndexFlows.h"

#include "flows/ColumnWalk.h"
#include "flows/FlowRunners.h"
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

}  // namespace

FlowOutcome RunIndexFlow(CPrintRX& rx, FlowId id, const FlowArgs& a) {
  static const ColumnRules stopping = IndexRules(true);
  static const ColumnRules switching = [] {
    ColumnRules r = IndexRules(false);
    r.dropLeadingLineEnd = false;
    return r;
  }();
  const bool switches = id == FlowId::IndexPos;
  IndexColumns walk(rx, switches ? switching : stopping, a,
                    IndexFonts(rx, a.glyphWidth, a.glyphStep, switches ? 1.5 : 1.0));
  walk.separator = a.separator;
  walk.sepTop = a.sepTop;
  walk.sepBottom = a.sepBottom;
  if (id == FlowId::IndexLines) {
    walk.kind = IndexColumns::Kind::Fitted;
    walk.leftX = a.leftX;
    walk.rightX = a.x;
  } else if (switches) {
    walk.kind = IndexColumns::Kind::Switching;
    walk.switchCount = a.switchCount;
    walk.perColumnAfter = a.perColumnAfter;
    walk.topAfter = a.topAfter;
  }
  FlowOutcome out = walk.Run();
  // An area too narrow for a column leaves the whole text over.
  if (walk.refused) out.remainder = a.text;
  if (switches) out.endY = walk.FinalY();
  return out;
}

int FlowVerticalTextIndex(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
                          void*, int limitX, int, int separator, int sepTop, int sepBottom) {
  FlowArgs a{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::Index, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexLines(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                               QString text, int glyphWidth, int glyphStep, bool* overflow,
                               QString* remainder, void*, int, int, int separator, int sepTop,
                               int sepBottom) {
  FlowArgs a{rightX, y, 0, perColumn, std::move(text), glyphWidth, glyphStep, 0};
  a.leftX = leftX;
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexLines, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexPos(CPrintRX& rx, int x, int* y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, bool* overflow,
                             QString* remainder, void*, int limitX, int, int switchCount,
                             int perColumnAfter, int topAfter) {
  FlowArgs a{x, y ? *y : 0, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.switchCount = switchCount;
  a.perColumnAfter = perColumnAfter;
  a.topAfter = topAfter;
  const FlowOutcome out = RunFlow(rx, FlowId::IndexPos, std::move(a));
  const int result = OutputsUnlessRefused(out, overflow, remainder);
  if (y && out.endY) *y = *out.endY;
  return result;
}
