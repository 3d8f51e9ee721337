#include "styles/ou/OuStamps.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "pages/LegibleTextSize.h"
#include "styles/ou/OuLineageLayout.h"
#include "pages/PaperWatch.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuLineageLayout.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableCells.h"
#include "pages/PageNumber.h"

using namespace frame_element;

namespace {

// The stamp's horizontal reach on the page's side.
struct StampSpan {
  int m = 0;   // the side's margin
  int m2 = 0;  // M + W + 20
  int bt = 0;  // the tables' bottom rule, HIGHT + 20
};

// The tables' bottom rule under the frame's foot, and where each stamp sets
// its page number: under that rule, or (现代版式) under the foot.
constexpr int kTableRuleBelowFoot = 20;
constexpr int kModernNumberBelowFoot = 10;
constexpr int kTableNumberBelowRule = 5;
constexpr int kTable2NumberBelowRule = 20;
constexpr int kLineageNumberBelowRule = 10;

StampSpan StampSpanOf(const OuFrameValues& v, bool front) {
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin;
  return {m, m + v.geometry.frameWidth + 20, v.geometry.frameBottom + kTableRuleBelowFoot};
}

FrameLine StampRule(int x1, int y1, int x2, int y2, int width, const QColor& colour = QColor(0, 0, 0)) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width, colour};
}

FrameText StampText(FrameText::Form form, const QString& text, int x, int y, int w, int h,
                    const QString& face = QString()) {
  FrameText t = OneLineText(form, text, x, y, w, h);
  t.face = face;
  return t;
}

int StampTextLength(const QString& text) { return int(text.size()); }

// How far a stamp's one-line text moves a glyph of `size`: a paper line
// sets its glyphs twice as wide as the size, as the metric line does on
// either face; a PDF line the size.
int StampAdvance(const OuFrameValues& v, FrameText::Form form, int size) {
  return form == FrameText::Form::LineMetric || !v.pdf ? 2 * size : size;
}

// Where a stamp sets a one-line text and at what size.
struct StampLine {
  int y = 0;
  int size = 0;
};

// A one-line text of `form` meant to be set at `y`, at the largest size up
// to `size` whose glyphs stay on the sheet and above the rule at `ruleY`:
// on paper (and a metric line on either face) the line's glyphs hang from
// y, 2.5 x the size high; a PDF heavy line's baseline stands 5 points below
// y, its glyphs reaching 0.88 of the size above it (and 0.12 below). A line
// whose glyphs would stand above the sheet at `y` (a small top margin) is
// set lower, from the sheet's top, rather than off the sheet or too small
// to read: on paper from y 0; on a PDF page where the room above y holds
// no legible glyph, its baseline where the glyph's top meets the sheet's,
// at the size the room between the sheet and the rule holds.
StampLine LineBetween(const OuFrameValues& v, FrameText::Form form, int y, int ruleY, int size) {
  if (form == FrameText::Form::LineMetric || !v.pdf) {
    const int top = std::max(y, 0);
    return {top, std::max(1, std::min(size, int((ruleY - top) / 2.5)))};
  }
  const int room = int((y + 5) / 0.88);
  if (room >= std::min(size, int(std::ceil(kMinLegibleTextPoints)))) return {y, std::max(1, std::min(size, room))};
  const int fits = std::max(1, std::min(size, ruleY));
  return {int(std::ceil(0.88 * fits)) - 5, fits};
}

StampLine HeavyLineBetween(const OuFrameValues& v, int y, int ruleY, int size) {
  return LineBetween(v, FrameText::Form::LineHeavy, y, ruleY, size);
}

// The hall name over a table, its last glyph ending at `end`. A printer
// line's size argument is the font's average character width: a Chinese
// glyph is drawn twice as wide (the metric line is drawn in its printer
// form on a PDF page too; the PDF's heavy line sets glyphs `size` wide).
// Stepped back by `size` a glyph, the name would run past the border's
// right rule.
FrameText HallNameEndingBefore(const OuFrameValues& v, FrameText::Form form, const QString& hallName, int end, int y,
                               int size, const QString& face = QString()) {
  return StampText(form, hallName, end - StampTextLength(hallName) * StampAdvance(v, form, size), y, size, size, face);
}

// The size, at most `size`, at which an address set from `start` and a
// hall name ending at `end` on one line of `form` keep a glyph's room
// apart: on a narrow frame they would else be set on each other. Not below
// the smallest legible size (a glyph of `size` is StampAdvance wide, in
// points: half units of a 144 / advance dpi surface).
int AddressAndHallSize(const OuFrameValues& v, FrameText::Form form, const QString& address, const QString& hallName,
                       int start, int end, int size) {
  const int glyphs = StampTextLength(address) + StampTextLength(hallName) + 1;
  return LargestLegibleSizeThatFits(size, 144 / StampAdvance(v, form, 1),
                                    [&](int s) { return glyphs * StampAdvance(v, form, s) <= end - start; });
}

// A stamp's page number, heavy digits 8 wide and 5 high: on paper a font
// 2.5 x 5 = 12.5 points high. The PDF form of the line takes its width as
// its point size, which would make the digits half as high as on paper, so
// a PDF page asks for the paper's height instead.
constexpr int kPdfPageNumberSize = 12;

FrameText StampNumber(const OuFrameValues& v, const QString& text, int x, int y) {
  return StampText(FrameText::Form::LineHeavy, text, x, y, v.pdf ? kPdfPageNumberSize : 8, 5);
}

// "-%d-" centred between M and M2: the modern and lineage stamps.
FrameText CentredNumber(const OuFrameValues& v, const StampSpan& at, int pageNumber, int y) {
  const QString text = QStringLiteral("-%1-").arg(pageNumber);
  return StampNumber(v, text, at.m + (at.m2 - at.m) / 2 - (8 * StampTextLength(text)) / 2, y);
}

// The table border: the outer rules (when drawn) 10 points outside M and
// at M2, T - 55 and Bt; the inner rules 5 points inside them; the column
// rules between, at M + `column1` and M + `column2`. Verticals first, then
// the horizontals, as the stamps draw them.
struct TableRules {
  bool outer = true;
  int outerWidth = 0;
  int innerWidth = 0;
  QColor rules;
  QColor columns;
  int column1 = 0;
  int column2 = 0;
};

void AddTableRules(PageFrame& f, const OuFrameValues& v, const StampSpan& at, const TableRules& r) {
  const int t = v.geometry.topMargin, m = at.m, m2 = at.m2, bt = at.bt;
  if (r.outer) f.Add(kOuterLeftLine, StampRule(m - 10, t - 55, m - 10, bt, r.outerWidth, r.rules));
  f.Add(kInnerLeftLine, StampRule(m - 5, t - 50, m - 5, bt - 5, r.innerWidth, r.rules));
  f.Add(Numbered(kColumnRule, 1), StampRule(m + r.column1, t - 50, m + r.column1, bt - 5, r.innerWidth, r.columns));
  f.Add(Numbered(kColumnRule, 2), StampRule(m + r.column2, t - 50, m + r.column2, bt - 5, r.innerWidth, r.columns));
  f.Add(kInnerRightLine, StampRule(m2 - 5, t - 50, m2 - 5, bt - 5, r.innerWidth, r.rules));
  if (r.outer) {
    f.Add(kOuterRightLine, StampRule(m2, t - 55, m2, bt, r.outerWidth, r.rules));
    f.Add(kTopOuterRule, StampRule(m - 10, t - 55, m2, t - 55, r.outerWidth, r.rules));
    f.Add(kBottomOuterRule, StampRule(m - 10, bt, m2, bt, r.outerWidth, r.rules));
  }
  f.Add(kTopInnerRule, StampRule(m - 5, t - 50, m2 - 5, t - 50, r.innerWidth, r.rules));
  f.Add(kBottomInnerRule, StampRule(m - 5, bt - 5, m2 - 5, bt - 5, r.innerWidth, r.rules));
}

const QColor kStampBlack(0, 0, 0);

// A stamp of the run's current page, given the generation the break passes.
using StampBuild = std::function<PageFrame(const OuPageRun&, const OuStampPage&, int generation)>;

OuDecorationSide StampSide(const QString& routine, const StampBuild& build, bool front) {
  return {routine, [routine, build, front](OuPageRun& run, int generation) {
            const OuStampPage page{front, OuStampPageNumber(run)};
            const PageFrame frame = build(run, page, generation);
            const PaperWatch::FrameTexts frameTexts(run.rx);
            DrawPageFrame(run.rx, frame, run.flows);
            // The page number as the stamp sets it ("-3-" on some).
            const FrameText* number = frame.Get<FrameText>(kFootPageNumber);
            run.LogFrame(routine, number ? number->text : QString());
          }};
}

// `routine`: the name of the pair's drawing routine without its side.
OuDecoration StampPair(const char* routineName, const StampBuild& build) {
  const QString routine = QLatin1String(routineName);
  return {StampSide(routine + QStringLiteral("Front"), build, true),
          StampSide(routine + QStringLiteral("Back"), build, false)};
}

using StampBuilder = PageFrame (*)(const OuFrameValues&, const OuStampSettings&, const OuStampPage&);

StampBuild PlainStamp(StampBuilder build) {
  return [build](const OuPageRun& run, const OuStampPage& page, int) {
    return build(run.frameValues, OuStampSettingsOf(run.values, run.config), page);
  };
}

}  // namespace

OuStampSettings OuStampSettingsOf(const OuLayoutValues& l, const PrintConfig& config) {
  OuStampSettings s;
  s.headingSize = l.topTextFontSize / 5;
  s.lineGlyphs = l.columnChars;
  s.coloured = l.colour;
  s.colour = QColor(std::clamp(l.colorRed, 0, 255), std::clamp(l.colorGreen, 0, 255), std::clamp(l.colorBlue, 0, 255));
  s.outerBorder = l.sideBySide;
  s.middlePageNumber = l.middlePageNumber;
  s.hallName = l.hallName;
  s.generationWord = config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : config.m_strGenerationWord;
  return s;
}

PageFrame OuModernStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  const StampSpan at = StampSpanOf(v, page.front);
  const int t = v.geometry.topMargin, size = s.headingSize;
  PageFrame f;
  f.Add(kTopOuterRule, StampRule(at.m, t - 55, at.m2 + kModernRulesPastFrame, t - 55, 25));
  f.Add(kTopInnerRule, StampRule(at.m, t - 50, at.m2 + kModernRulesPastFrame, t - 50, 15));
  // The address ends 10 points before M2, measured as the face sets it,
  // and stands between the sheet's top and the outer top rule, set smaller
  // where the top-text size would carry it across the rule or off the sheet.
  const StampLine line = HeavyLineBetween(v, t - 80, t - 55, size);
  const int advance = StampAdvance(v, FrameText::Form::LineHeavy, line.size);
  f.Add(kAddress, StampText(FrameText::Form::LineHeavy, v.address,
                            at.m2 - StampTextLength(v.address) * advance - 10, line.y, line.size, line.size));
  f.Add(kFootPageNumber, CentredNumber(v, at, page.pageNumber, v.geometry.frameBottom + kModernNumberBelowFoot));
  return f;
}

PageFrame OuTableStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  const StampSpan at = StampSpanOf(v, page.front);
  const int t = v.geometry.topMargin;
  // The address and the hall name stand between the sheet's top and the
  // border's top rule, set smaller where the top-text size would carry
  // them across it, and smaller again where a narrow frame would set them
  // on each other.
  const StampLine line =
      LineBetween(v, FrameText::Form::LineMetric, t - 80, s.outerBorder ? t - 55 : t - 50, s.headingSize);
  const int size =
      AddressAndHallSize(v, FrameText::Form::LineMetric, v.address, s.hallName, at.m + 10, at.m2 - 20, line.size);
  PageFrame f;
  f.Add(kAddress, StampText(FrameText::Form::LineMetric, v.address, at.m + 10, line.y, size, size, v.bookNameFont));
  f.Add(kHallName, HallNameEndingBefore(v, FrameText::Form::LineMetric, s.hallName, at.m2 - 20, line.y, size,
                                        v.bookNameFont));
  const QString number = QString::number(page.pageNumber);
  const int n = StampTextLength(number);
  const int x = s.middlePageNumber ? at.m + (at.m2 - at.m) / 2 - 5 - 8 * n : page.front ? at.m2 - 8 * n : at.m;
  f.Add(kFootPageNumber, StampNumber(v, number, x, at.bt + kTableNumberBelowRule));
  const QColor rules = s.coloured ? s.colour : kStampBlack;
  AddTableRules(f, v, at,
                {s.outerBorder, v.lineOut, v.lineInter, rules, rules, kTableHeadingRule, kTableMemberNameRule});
  return f;
}

PageFrame OuTable2Stamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  const StampSpan at = StampSpanOf(v, page.front);
  const int t = v.geometry.topMargin;
  // As the table stamp's, above the outer border's top rule.
  const StampLine line = HeavyLineBetween(v, t - 85, t - 55, s.headingSize);
  const int size =
      AddressAndHallSize(v, FrameText::Form::LineHeavy, v.address, s.hallName, at.m - 5, at.m2 - 20, line.size);
  PageFrame f;
  f.Add(kAddress, StampText(FrameText::Form::LineHeavy, v.address, at.m - 5, line.y, size, size));
  f.Add(kHallName, HallNameEndingBefore(v, FrameText::Form::LineHeavy, s.hallName, at.m2 - 20, line.y, size));
  const QString number = QString::number(page.pageNumber);
  f.Add(kFootPageNumber, StampNumber(v, number, page.front ? at.m2 - 8 * StampTextLength(number) : at.m,
                                         at.bt + kTable2NumberBelowRule));
  // The column rules are in the colour whether or not 彩色 colours the rest.
  AddTableRules(f, v, at,
                {true, 35, 15, s.coloured ? s.colour : kStampBlack, s.colour, kTableHeadingRule, kTableSpouseNameRule});
  return f;
}

PageFrame OuLineageStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page,
                         int firstGeneration) {
  const StampSpan at = StampSpanOf(v, page.front);
  const int t = v.geometry.topMargin;
  PageFrame f;
  // The book-name offset is mostly negative (above the top margin): the
  // hall name goes no higher than the other stamps set their headings, or
  // it would stand on the paper's edge or above it; and it stands on the
  // sheet above the 世系 heading, set smaller where the top-text size would
  // carry it off the sheet or onto the heading.
  const StampLine line = HeavyLineBetween(v, std::max(t + v.bookNameOffset - 80, t - 80), t - 35, s.headingSize);
  f.Add(kHallName, StampText(FrameText::Form::LineHeavy, s.hallName, at.m + 10, line.y, line.size, line.size));
  f.Add(kFootPageNumber, CentredNumber(v, at, page.pageNumber, at.bt + kLineageNumberBelowRule));
  // The ruler's labels, a row each, stand left of the first column: at a
  // size the longest of them holds there (the heading 世系 with them).
  const auto label = [&](int i) { return QString::number(GenerationPlus(firstGeneration, i)) + s.generationWord; };
  int longest = 2;
  for (int i = 0; i < 28; ++i) longest = std::max(longest, int(label(i).toUcs4().size()));
  const int glyph = OuLineageTextSize(v.addressGlyph, longest, kOuLineageFirstColumn, OuSurfaceDpi(v.pdf));
  const auto block = [&v, &s, &at, glyph](const QString& text, int y) {
    FrameText b = StampText(FrameText::Form::Block, text, at.m, y, glyph, glyph);
    b.count = s.lineGlyphs;
    b.cellWidth = glyph;
    b.bottom = v.geometry.frameBottom;
    return b;
  };
  f.Add(kStampHeading, block(QStringLiteral("世系"), t - 35));
  for (int i = 0; i < 28; ++i) f.Add(Numbered(kGenerationLabel, i), block(label(i), t + kOuLineageRowStep * i));
  return f;
}

int OuPdfLineBelowY(int size) { return 5 + int(std::ceil(0.12 * size)); }

int OuStampNumberBelowFoot(OuStampKind kind, bool pdf) {
  // Paper sets the heavy digits 2.5 x 5 = 12.5 points high from y.
  const int cell = pdf ? OuPdfLineBelowY(kPdfPageNumberSize) : 13;
  switch (kind) {
    case OuStampKind::Modern: return kModernNumberBelowFoot + cell;
    case OuStampKind::Table: return kTableRuleBelowFoot + kTableNumberBelowRule + cell;
    case OuStampKind::Table2: return kTableRuleBelowFoot + kTable2NumberBelowRule + cell;
    case OuStampKind::Lineage: return kTableRuleBelowFoot + kLineageNumberBelowRule + cell;
  }
  return 0;
}

int OuStampPageNumber(const OuPageRun& run) {
  return PrintedPageNumber(run.sequence.pageCounter, run.sequence.StartPageNumber());
}

OuDecoration OuModernStampPair() { return StampPair("StampModernPage", PlainStamp(OuModernStamp)); }

OuDecoration OuTableStampPair() { return StampPair("StampTablePage", PlainStamp(OuTableStamp)); }

OuDecoration OuTable2StampPair() { return StampPair("StampTablePage2", PlainStamp(OuTable2Stamp)); }

OuDecoration OuLineageStampPair() {
  return StampPair("StampLineagePage", [](const OuPageRun& run, const OuStampPage& page, int firstGeneration) {
    return OuLineageStamp(run.frameValues, OuStampSettingsOf(run.values, run.config), page, firstGeneration);
  });
}
