#include "flows/CountedFlows.h"

#include "flows/FlowRunners.h"
#include "flows/PrinterFlowFace.h"
#include "flows/RunFlow.h"
#include "print/MarkupReader.h"
#include "print/PrintRX.h"

namespace {

constexpr int kRightHalfFull = 10;
constexpr int kPageFull = 20;

struct CountedFonts {
  LOGFONT body, rotated, name, heavy;
};

class CountedWalk {
 public:
  CountedWalk(CPrintRX& rx, bool markup, int x, int y, int columnStep, int perColumn, int w, int h,
              int* counter)
      : dc_(*rx.GetDC()),
        markup_(markup),
        dpi_(dc_.unitsPerInch()),
        step_(columnStep * dpi_ / 72),
        perColumn_(perColumn),
        h_(h),
        counter_(counter) {
    const QString& face = rx.mainFontName;
    fonts_.body = MakeFlowFont(rx, face, 2 * h, w, 300);
    fonts_.rotated =
        MakeFlowFont(rx, face, static_cast<int>(1.8 * h), static_cast<int>(1.5 * w), 0, 2700);
    fonts_.name =
        MakeFlowFont(rx, face, static_cast<int>(1.5 * rx.nameFontSize), rx.nameFontSize, 3000);
    fonts_.heavy = MakeFlowFont(rx, face, h, w, 1500);
    X_ = x * dpi_ / 72;
    top_ = Y_ = y * dpi_ / 72;
  }

  FlowOutcome Run(const QString& text) {
    const Marks marks =
        markup_ ? Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun
                : Marks(Mark::BreakLetter) | Mark::LineEnd;
    const QList<MarkupToken> tokens = ReadMarkup(text, marks);
    dc_.SetBkMode(CDC::kTransparent);
    Select(fonts_.body);
    FlowOutcome out;
    for (qsizetype i = 0; i < tokens.size() && code_ == 0; ++i) {
      const MarkupToken& t = tokens[i];
      out.consumed = t.index + t.length;
      const bool remain = i + 1 < tokens.size();
      const bool nextIsT = remain && tokens[i + 1].kind == MarkupKind::BreakLetter;
      Step(t, remain, nextIsT);
    }
    out.code = code_;
    if (code_ != 0) out.remainder = text.mid(out.consumed);
    return out;
  }

 private:
  void Step(const MarkupToken& t, bool remain, bool nextIsT) {
    switch (t.kind) {
      case MarkupKind::BreakLetter:
      case MarkupKind::LineEnd:
        // A line end breaks as "T" does, also at the very end: a counter
        // brought to 10 or 20 is reported, so the caller's next text never
        // goes into a half or a page that is already full.
        X_ -= step_;
        NextColumn();
        return Test();
      case MarkupKind::NameRunStart:
        return Select(fonts_.name);
      case MarkupKind::EmphasisRunStart:
        return Select(fonts_.heavy);
      case MarkupKind::NameRunEnd:
      case MarkupKind::EmphasisRunEnd:
        return Select(fonts_.body);
      default:
        break;
    }
    if (t.fullWidth) {
      DrawFull(t.text);
      Y_ += 2 * h_;
      count_ += 1;
      if (count_ < perColumn_ || nextIsT) return;
      if (remain) {
        X_ -= step_;
        ++*counter_;
      }
      Y_ = top_;
      count_ = 0;
      if (remain) Test();
      return;
    }
    DrawHalf(t.text);
    if (t.text == u" ") {
      Y_ += 2 * h_;
      count_ += 1;
    } else {
      Y_ = static_cast<int>(Y_ + 1.5 * h_);
      count_ += 0.75;
    }
    if (count_ < perColumn_) return;
    if (remain) X_ -= step_;
    NextColumn();
    Test();
  }

  void NextColumn() {
    Y_ = top_;
    count_ = 0;
    ++*counter_;
  }

  void Test() {
    if (*counter_ == kPageFull)
      code_ = 2;
    else if (*counter_ == kRightHalfFull)
      code_ = 1;
  }

  void Select(const LOGFONT& font) {
    current_ = &font;
    dc_.SelectFont(font);
  }

  void Once(const LOGFONT& font, int x, int y, const QString& glyph) {
    dc_.SelectFont(font);
    dc_.TextOut(x, y, glyph);
    dc_.SelectFont(*current_);
  }

  void DrawFull(const QString& g) {
    static const QString kPause = QStringLiteral("。，、；：");
    static const QString kEnd = QStringLiteral("？！");
    const bool single = g.size() == 1;
    if (single && kPause.contains(g[0]))
      dc_.TextOut(X_ + h_, Y_ - h_, g);
    else if (single && kEnd.contains(g[0]))
      dc_.TextOut(X_ + h_, Y_, g);
    else if (g == u"（" || g == u"）")
      Once(fonts_.rotated, X_ + 2 * h_ - 5, Y_ - h_ / 2 + 5, g);
    else
      dc_.TextOut(X_, Y_, g);
  }

  void DrawHalf(const QString& g) {
    if (g == u".")
      Once(fonts_.body, static_cast<int>(X_ + 0.6 * h_), Y_ - h_ / 2 - 5, g);
    else
      Once(fonts_.rotated, static_cast<int>(X_ + 1.8 * h_), Y_, g);
  }

  CDC& dc_;
  bool markup_;
  int dpi_;
  int step_;
  int perColumn_;
  int h_;
  int* counter_;
  CountedFonts fonts_;
  const LOGFONT* current_ = nullptr;
  int X_ = 0, Y_ = 0, top_ = 0;
  double count_ = 0;
  int code_ = 0;
};

int Counted(CPrintRX& rx, FlowId id, int x, int y, int columnStep, int perColumn,
            QString text, int w, int h, int* overflow, QString* remainder, int* columnCounter) {
  FlowArgs args{x, y, columnStep, perColumn, std::move(text), w, h};
  args.counter = columnCounter ? *columnCounter : 0;
  const FlowOutcome out = RunFlow(rx, id, std::move(args));
  if (columnCounter) *columnCounter = out.counter;
  if (overflow) *overflow = out.code;
  if (remainder) *remainder = out.remainder;
  return 0;
}

}  // namespace

FlowOutcome RunCountedFlow(CPrintRX& rx, bool markup, const FlowArgs& args) {
  FlowOutcome out;
  out.counter = args.counter;
  if (const std::optional<QString> prepared = PrepareFlowText(args.text)) {
    CDC& dc = *rx.GetDC();
    const LOGFONT before = dc.font();
    int counter = args.counter;
    out = CountedWalk(rx, markup, args.x, args.y, args.columnStep, args.perColumn,
                      args.glyphWidth, args.glyphStep, &counter)
              .Run(*prepared);
    out.counter = counter;
    dc.SelectFont(before);
  } else {
    out.refused = true;
  }
  return out;
}

int FlowVerticalTextCounted(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                            int w, int h, int* overflow, QString* remainder, int,
                            int* columnCounter, int, int) {
  return Counted(rx, FlowId::Counted, x, y, columnStep, perColumn, std::move(text), w, h,
                 overflow, remainder, columnCounter);
}

int FlowVerticalTextCountedMarkup(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                  QString text, int w, int h, int* overflow, QString* remainder,
                                  int, int* columnCounter, int, int) {
  return Counted(rx, FlowId::CountedMarkup, x, y, columnStep, perColumn, std::move(text), w, h,
                 overflow, remainder, columnCounter);
}
