/*
 * Builds the sheet frames for paper as ordered lists of named elements, computed from the gathered
 * values and the measures derived from them. HouseFirstFrame sets down a whole sheet;
 * HouseGenerationFrame starts from its result and takes out the branch column, and the two total
 * variants each start from one of these and widen the header by a column. The order of elements
 * matters: the variants insert before known names, so that a text colour is in force for its own
 * labels and no others. FitHouseFoldTexts must run on a finished frame, because it reads back the
 * places the texts were given. No state is kept between calls.
 */
#include "styles/sujp/HouseFrames.h"

#include <algorithm>
#include <cmath>

#include "booktext/BookText.h"
#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "pages/PageNumber.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace house_frame;

namespace {

spread_frame::Fold HouseFold(const HouseSheet& g) { return {g.xc, g.f}; }

// A cell column as the header and fold texts take it: step 15, 100 glyphs.
FrameText HouseCell(FrameText::Form form, const QString& text, const QString& face, int x, int y, int w, int h,
                    int cellWidth) {
  // Step and glyph count are left at FrameText's defaults; AddLabelColumn overrides both after the
  // call.
  FrameText t;
  t.form = form;
  t.text = text;
  t.face = face;
  t.x = x;
  t.y = y;
  t.w = w;
  t.h = h;
  t.cellWidth = cellWidth;
  return t;
}

std::array<QString, 5> HouseLabels(const HouseFrameValues& v, int generation, int offset) {
  std::array<QString, 5> labels;
  // The 0LL makes the sum 64 bits wide, so a large offset cannot overflow before GenerationPlus
  // receives it. Without a label routine all five labels are empty.
  for (int k = 0; k < 5; ++k) labels[size_t(k)] = v.generationLabel ? v.generationLabel(GenerationPlus(generation, 0LL + k + offset)) : QString();
  return labels;
}

// The label column of the sheet's generations at box edge x.
PageFrame HouseGenerationColumn(const HouseFrameValues& v, const HouseSheet& g, int x, int generation) {
  PageFrame col;
  // White is needed only on filled boxes; outlined ones take the colour in force. HouseFirstFrame
  // sets black again after the column.
  if (!v.printGene) col.Add(kLabelColour, FrameTextColour{Qt::white});
  AddLabelColumn(col, v, g, x, !v.printGene, kLabelBoxFill, kLabelBox, kLabel, HouseLabels(v, generation, 0),
                 v.geneFontWidth);
  return col;
}

// The total-generation column: the heading before each label, the labels
// smaller when there is a heading.
PageFrame HouseTotalColumn(const HouseFrameValues& v, const HouseSheet& g, int x, int generation) {
  PageFrame col;
  // The colour is set in both cases, since this column follows the generation column, which may
  // have left white in force.
  col.Add(kTotalColour, FrameTextColour{v.totalSimpleCheck ? Qt::black : Qt::white});
  std::array<QString, 5> labels = HouseLabels(v, generation, v.totalOffset);
  // The second trim matters when a label is empty: the heading then stands alone without trailing
  // blanks, which would upset the centring.
  for (QString& l : labels) l = (v.totalHeading + l.trimmed()).trimmed();
  // The division comes first and drops the remainder: a size of 20 gives 12, not 13.
  const int glyph = v.totalHeading.isEmpty() ? v.geneFontWidth : (v.geneFontWidth / 3) * 2;
  AddLabelColumn(col, v, g, x, !v.totalSimpleCheck, kTotalLabelBoxFill, kTotalLabelBox, kTotalLabel, labels, glyph);
  return col;
}

// The new column goes before the lower fish tail, where the old one stood, and so ahead of the
// element that turns the text black again.
void ReplaceLabelColumn(PageFrame& f, const PageFrame& column) {
  RemoveLabelColumn(f);
  f.InsertBefore(kLowerFishTail, column);
}

// The two fold lines drawn again over a fish tail.
void AddFoldLinesAgain(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, const FrameElementName& name) {
  f.Add(name, RulingPen(v, g.xc - g.f, g.yt - 62, g.xc - g.f, g.yb - 9));
  f.Add(name, RulingPen(v, g.xc + g.f, g.yt - 62, g.xc + g.f, g.yb - 9));
}

// Numerals rise from the hall name, or from above an upper fish tail.
int FoldNumberY(const HouseFrameValues& v) { return v.fish == QStringLiteral("1") ? v.hallPos - 36 : v.hallPos; }

}  // namespace

// Elements are looked up by name and skipped where the frame has none, so one routine serves
// frames with different fold texts.
void FitHouseFoldTexts(PageFrame& f, const HouseFrameValues& v) {
  // What does not fit is left out whole, recorded by the field it is typed in.
  const auto leaveOut = [](FrameText& t, const char16_t* field) {
    // The emptied element stays in the frame, because it carries the name of the field that was
    // left out.
    t.text.clear();
    t.cutBy = QString::fromUtf16(field);
    t.cutBefore = true;
  };
  // A hall name the fold placing found no room for between the fish tail
  // and the foot.
  if (FrameText* t = f.Get<FrameText>(kHallName); t && v.hallLeftOut && !t->text.isEmpty()) leaveOut(*t, u"堂号");
  const int glyph = HouseFoldGlyphStep(v);
  // Without a glyph step there is nothing to divide by, so only the hall name has been dealt with
  // at this point.
  if (glyph <= 0) return;
  // On paper with the hall name at 500, a step of 20 and four numerals, the limit is 500 - 80 - 5
  // = 415; an upper fish tail lowers it by a further 36, to 379.
  const int numerals = HouseFoldNumerals(v);
  int limit = FoldNumberY(v) - numerals * glyph - 5;
  // A PDF sheet's fold holds what its frame sets there: the page numbers
  // rising in the fold, as long as they are (the first sheet sets its
  // number under the frame instead), else the hall name, with the fold
  // text clear of them; four glyphs kept for numbers the sheet does not
  // print would leave out a date with room to spare.
  if (v.pdf) {
    // The highest of the upward numbers counts: a hall name at 500 and a number whose top is at
    // 430 give a limit of 425.
    int floor = v.hallPos;
    for (const FrameElementName* number : {&kRightPageNumber, &kLeftPageNumber})
      if (const FrameText* t = f.Get<FrameText>(*number); t && t->form == FrameText::Form::Upward)
        floor = std::min(floor, book_frame::UpwardNumberTop(t->y, t->w, t->text));
    limit = floor - 5;
  }
  // The paper flow begins its column 25 points above its y.
  const int lift = v.pdf ? 0 : 25;
  const std::pair<const FrameElementName*, const char16_t*> parts[] = {{&kFoldText, u"中缝"}, {&kLineageText, u"世系"}};
  for (const auto& [part, field] : parts) {
    FrameText* t = f.Get<FrameText>(*part);
    // The arithmetic below holds only for the downward flow; a text of another form has a
    // different start and step.
    if (!t || t->form != FrameText::Form::FoldFlow) continue;
    // With a limit of 415, y at 225 on paper and a step of 20, (415 - 200) / 20 allows 10 glyphs.
    // A start below the limit allows none.
    const qsizetype fits = std::max(0, (limit - (t->y - lift)) / glyph);
    if (GlyphCount(t->text) > fits) leaveOut(*t, field);
  }
  // The volume under the fish tail ends above the hall name (or the fish
  // tail over it), on paper above the numerals rising from there: its
  // glyphs step two of their heights in printer dots, a PDF column's a
  // fifth of the hall name's size, and stand 1.2 steps tall.
  if (FrameText* t = f.Get<FrameText>(kVolume)) {
    // Both quotients are rounded up so the column is not reckoned too short: a volume height of 55
    // is 13.2 points and counts as 14. On a PDF page the larger of the two steps is taken.
    const int step = v.pdf ? std::max((v.tangWidth + 4) / 5, (v.volumeHeight * 2 * 72 + 599) / 600)
                           : (v.volumeHeight * 2 * 72 + 599) / 600;
    // Where no numerals need room, a hall name at 500 gives an end of 495, or 464 with an upper
    // fish tail, whose 36 points already hold the texts apart.
    const int end = !v.pdf && numerals > 0 ? limit : FoldNumberY(v) - (v.fish == QStringLiteral("1") ? 0 : 5);
    if (step > 0 && t->text.size() > 0) {
      // The first glyph takes 1.2 steps and each further one a single step. With the end at 415, y
      // at 135 and a step of 14: (280 - 16) / 14 + 1 = 19 glyphs.
      const qsizetype fits = std::max(0, (end - t->y - step * 6 / 5) / step + 1);
      if (GlyphCount(t->text) > fits) leaveOut(*t, u"卷号");
    }
  }
}

namespace house_frame {

FrameText HouseFoldFlow(const HouseFrameValues& v, const QString& text, const QString& face, int x, int y) {
  FrameText t;
  t.form = FrameText::Form::FoldFlow;
  t.text = text;
  t.face = face;
  t.x = x;
  t.y = y;
  t.w = v.dateWidth;
  t.h = v.dateWidth;
  // For this form `bottom` carries the page width, not a y coordinate.
  t.bottom = v.geometry.frameWidth;
  return t;
}

FrameLine RulingPen(const HouseFrameValues& v, int x1, int y1, int x2, int y2) {
  return spread_frame::StrokeLine(FrameLine::Stroke::Pen, v.lineInter, x1, y1, x2, y2);
}

// A missing line is passed over, which HouseGenerationFrame relies on: in mode 2 there is no
// generation column line. The line's y values stay as they were.
void MoveLineTo(PageFrame& f, const FrameElementName& name, int x) {
  if (FrameLine* l = f.Get<FrameLine>(name)) l->from.x = l->to.x = x;
}

// Only the second point moves, so a line edited here must have been built from left to right.
void EndLineAt(PageFrame& f, const FrameElementName& name, int x) {
  if (FrameLine* l = f.Get<FrameLine>(name)) l->to.x = x;
}

// Without band separators these names are absent and nothing happens. The left parts end at the
// fold and need no change.
void EndBandRulesAt(PageFrame& f, int x) {
  for (int k = 1; k <= 4; ++k) EndLineAt(f, Numbered(kBandRuleRight, k), x);
}

void RemoveLabelColumn(PageFrame& f) {
  f.Remove(kLabelColour);
  f.RemoveGroup(kLabelBoxFill);
  f.RemoveGroup(kLabelBox);
  f.RemoveGroup(kLabel.With(QStringLiteral(" ")));
}

void AddBranchName(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int left, int width) {
  const QString k = CBookText::CutAtDuplicateMark(v.branchName);
  QString j = CBookText::GetDuplicateSuffix(v.branchName);
  QString i;
  if (!j.isEmpty()) {
    // The third part must be taken before the second is cut: "a*b*c" first leaves "b*c" here, from
    // which come "c" and then "b".
    i = CBookText::GetDuplicateSuffix(j);
    j = CBookText::CutAtDuplicateMark(j);
  }
  const int jh = v.branchFontSize;
  const auto times = [](int a) { return int(a * 2.25); };
  // The small parts are set at 1/2.25 of the large size, rounded down: a width of 45 becomes 20.
  const auto over = [](int a) { return int(a / 2.25); };
  f.Add(kBranchName, HouseCell(FrameText::Form::CellBlack, v.Converted(k), v.bookNameFont, left, g.yt - 58, jh,
                               times(jh), width));
  const int dpi = v.dpi > 0 ? v.dpi : 600;
  // The height of the first part in points, by which the small parts are lowered: three glyphs of
  // size 20 at 600 dpi give 36.
  const int dy = int(double(k.size()) * jh * 2.25 * 2.25 * 72.0 / dpi);
  if (!j.isEmpty()) {
    const int gw = v.glyphWidth ? v.glyphWidth(jh) : 0;
    // Centres a glyph in the narrow strip that ends 16 points inside the right edge. For a strip
    // of 20 and a glyph of 10 the offset is 15. It is measured from the frame's edge, not from
    // `left`.
    const int off = (over(width) - gw) / 2 + gw;
    f.Add(kBranchNameRight, HouseCell(FrameText::Form::CellBlack, v.Converted(j), v.bookNameFont, g.xr - 16 - off,
                                      g.yt - 58 + dy, over(jh), jh, over(width)));
  }
  if (!i.isEmpty())
    f.Add(kBranchNameLeft, HouseCell(FrameText::Form::CellBlack, v.Converted(i), v.bookNameFont, left + 5,
                                     g.yt - 58 + dy, over(jh), jh, over(width)));
}

int TitleStep(const HouseFrameValues&, int step, int height) {
  // The marked column sets glyphs 2.25 x their height tall, 2.3 x the step apart.
  const int least = int(std::ceil(height * 2.25 / 2.3));
  // A height of 50 needs a step of at least 49, so 40 is raised to 49 while 60 stays.
  return std::max(step, least);
}

int TitleHeight(const HouseFrameValues& v, int length, int step, int top) {
  // In printer dots (600 an inch), as the marked column measures.
  const double room = (v.fishPos - 5 - top) * 600.0 / 72;
  // The last glyph adds its height but no step. TitleStep is asked again for each height, since
  // the least step shrinks with the glyphs.
  const auto column = [&](int h) { return (length - 1) * 2.3 * TitleStep(v, step, h) + 2.25 * h; };
  int height = v.titleFontSize;
  while (length > 0 && height > 1 && column(height) > room) --height;
  // Example: the fish tail at 305 and the top at 60 leave 2000 dots; five glyphs at step 100 and
  // size 200 would need about 2253, and 177 is the first size that fits. The search ends at 1 even
  // if that is still too tall. The caller must take its step from TitleStep with this height, or
  // the reckoning does not hold.
  return height;
}

QString PageNumeral(const HouseFrameValues& v, int n) {
  // An empty routine falls back to plain digits.
  const auto& routine = v.romanPageCheck ? v.numeralNian : v.numeralZero;
  return routine ? routine(n) : QString::number(n);
}

void AddPageNumbers(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, bool twoPerSheet, int foldY) {
  if (v.deletePage) return;
  const HalfNumbers n = PageNumbers(v, twoPerSheet);
  const spread_frame::Fold fold = HouseFold(g);
  // Digits stand below the frame, so `foldY` plays no part here.
  if (v.page == QStringLiteral("0")) {
    spread_frame::AddFootPageNumbers(f, fold, g.yb, n.right, n.left);
    return;
  }
  spread_frame::AddFoldPageNumbers(f, fold, foldY, v.dateWidth, v.geometry.frameWidth, n.right, n.left);
}

HalfNumbers PageNumbers(const HouseFrameValues& v, bool twoPerSheet) {
  const bool digits = v.page == QStringLiteral("0");
  const bool both = digits || v.pageSideCheck;
  // Only a sheet with both halves numbered can count as two pages; otherwise the plain page number
  // is used even when `twoPerSheet` is set.
  const int n = twoPerSheet && both ? PrintedSheetPageNumbers(v.pageCounter, v.firstPageNumber).right
                                    : PrintedPageNumber(v.pageCounter, v.firstPageNumber);
  // Digits number both halves whatever the page-side switch says: 7 on the right, 8 on the left.
  if (digits) return {QString::number(n), QString::number(n + 1)};
  const auto numeral = [&](int m) { return PageNumeral(v, m); };
  if (v.pageSideCheck) return {numeral(n), numeral(n + 1)};
  return {numeral(n), QString()};
}

int CentredLabelOffset(int height, int glyph, int length, int dpi) {
  // A surface without a known resolution (never a printer) takes the
  // printer's, rather than dividing by nothing.
  const int th = (glyph * 216 / (dpi > 0 ? dpi : 600)) * length;
  return (height - th) / 2;
}

void AddLabelColumn(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int x, bool filled,
                    const FrameElementName& boxFill, const FrameElementName& box, const FrameElementName& label,
                    const std::array<QString, 5>& labels, int glyph, int corner, int centreHeight, int cellWidth) {
  // Within a band the fill comes first, then the outline, then the label, so that the fill cannot
  // cover the text.
  for (int k = 0; k < 5; ++k) {
    const int top = HouseLabelBoxTop(v, g, k);
    const int bottom = HouseLabelBoxBottom(v, g, k);
    if (filled) {
      FrameBox fill{RECT{x, top, x + 30, bottom}, FrameBox::Form::RoundFilled};
      fill.corner = corner;
      f.Add(Numbered(boxFill, k + 1), fill);
    }
    FrameBox outline{RECT{x - 4, top - 4, x + 34, bottom + 4}, FrameBox::Form::RoundOutline};
    outline.corner = corner;
    f.Add(Numbered(box, k + 1), outline);
    // Hidden generations keep their boxes and lose only the labels.
    if (v.hideGenerations) continue;
    // Blanks would count as glyphs in the centring and push the label up.
    const QString text = labels[size_t(k)].trimmed();
    // `centreHeight` plus the extra height should equal the height of the box; the default of 87
    // matches HouseLabelBoxTop and HouseLabelBoxBottom.
    FrameText t = HouseCell(FrameText::Form::CellHei, text, QString(), x + 1,
                            top + CentredLabelOffset(v.geneHeight + centreHeight, glyph, int(text.size()), v.dpi),
                            glyph, glyph, cellWidth);
    t.step = 68;
    t.count = 12;
    f.Add(Numbered(label, k + 1), t);
  }
}

}  // namespace house_frame

PageFrame HouseFirstFrame(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  const spread_frame::Fold fold = HouseFold(g);
  PageFrame f;
  spread_frame::AddBorderSides(f, g.xl, g.xr, g.yt, g.yb, {v.lineOut, v.lineInter});
  spread_frame::AddFoldLines(f, fold, g.yt, g.yb, v.lineInter);
  f.Add(kBranchColumnLine, RulingPen(v, g.ColumnLeft(1), g.yt - 62, g.ColumnLeft(1), g.yb - 9));
  // In mode 2 this line is absent, so code that edits it later must allow for that.
  if (v.mode != 2)
    f.Add(kGenerationColumnLine, RulingPen(v, g.ColumnLeft(2), g.yt - 10, g.ColumnLeft(2), g.yb - 9));
  // The rules are built in a frame of their own so that the top pair can go before the strip and
  // the bottom pair after it. The total variants use the top outer rule as the mark before which
  // they insert column lines.
  PageFrame rules;
  spread_frame::AddBorderRules(rules, g.xl, g.xr, g.yt, g.yb, {v.lineOut, v.lineInter});
  for (const FrameElement& e : rules.Elements())
    if (e.name == kTopOuterRule || e.name == kTopInnerRule) f.Add(e.name, e.shape);
  // The strip is drawn in two parts so that it does not cross the fold. The right part stops at
  // the branch column, which runs on up to the frame's top.
  f.Add(kTopStripLeft, RulingPen(v, g.xl + 8, g.yt - 10, fold.Left(), g.yt - 10));
  f.Add(kTopStripRight, RulingPen(v, fold.Right(), g.yt - 10, g.ColumnLeft(1), g.yt - 10));
  for (const FrameElement& e : rules.Elements())
    if (e.name == kBottomOuterRule || e.name == kBottomInnerRule) f.Add(e.name, e.shape);
  if (v.styleChoice == 1)
    for (int k = 1; k <= 4; ++k) {
      // Four rules part the five bands: with the top at 60 and bands of 100, the first is at 150.
      const int y = g.yt + k * g.bandH - 10;
      f.Add(Numbered(kBandRuleLeft, k), RulingPen(v, g.xl + 8, y, fold.Left(), y));
      f.Add(Numbered(kBandRuleRight, k), RulingPen(v, fold.Right(), y, g.ColumnLeft(2), y));
    }
  AddBranchName(f, v, g, g.ColumnLeft(1), g.s);
  // With the right edge at 1000 and columns 50 wide, the second column begins at 892 and its boxes
  // at 902.
  f.Append(HouseGenerationColumn(v, g, g.LabelBoxLeft(2), generation));
  spread_frame::AddFishTail(f, kLowerFishTail, fold, v.fishPos, true, {});
  if (v.fish == QStringLiteral("0")) AddFoldLinesAgain(f, v, g, kFoldLinesAgain);
  // Ends the white of filled label boxes; without it the fold texts would be set in white.
  f.Add(kTextColour, FrameTextColour{Qt::black});

  const int gwD = v.glyphWidth ? v.glyphWidth(v.dateWidth) : 0;
  const int foldY = v.fishPos + HousePaperFoldTextBelowTail(v);
  // The flow's x is a glyph's left edge, so the glyph width is taken off to keep the text 5 points
  // inside the fold's right line.
  f.Add(kFoldText, HouseFoldFlow(v, v.Converted(v.foldText), v.dateFont, fold.Right() - 5 - gwD, foldY));
  if (v.pageSideCheck)
    f.Add(kLineageText, HouseFoldFlow(v, v.Converted(v.lineageText), v.dateFont, fold.Left() + 5, foldY));
  f.Add(kVolume, spread_frame::FoldCell(FrameText::Form::CellMedium, v.volumeText, v.hallFont, fold, v.fishPos + 35,
                                        15, v.volumeWidth, v.volumeHeight));
  f.Add(kHallName, spread_frame::FoldCell(FrameText::Form::CellMarked, v.Converted(v.hallName), v.hallFont, fold,
                                          v.hallPos, v.bookNameWordDiffer, v.bookNameWidth, v.bookNameHeight));
  f.Add(kBookTitle,
        spread_frame::FoldCell(FrameText::Form::CellMarked, v.Converted(v.bookName), v.bookNameFont, fold,
                               g.yt + v.bookNamePos - 5, v.bookNameWordDiffer, v.bookNameWidth, v.bookNameHeight));
  // The upper tail stands at the hall name's top, which is why FoldNumberY starts the numerals 36
  // points higher in this case.
  if (v.fish == QStringLiteral("1")) {
    spread_frame::AddFishTail(f, kUpperFishTail, fold, v.hallPos, false, {});
    AddFoldLinesAgain(f, v, g, kUpperFoldLinesAgain);
  }
  AddPageNumbers(f, v, g, false, FoldNumberY(v));
  return f;
}

PageFrame HouseGenerationFrame(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseFirstFrame(v, generation);
  f.Remove(kBranchColumnLine);
  // The labels move out to the first column, which the branch name has left free, and their line,
  // strip and band rules must move with them.
  MoveLineTo(f, kGenerationColumnLine, g.ColumnLeft(1));
  EndLineAt(f, kTopStripRight, g.xr - 8);
  EndBandRulesAt(f, g.ColumnLeft(1));
  f.Remove(kBranchName);
  f.Remove(kBranchNameRight);
  f.Remove(kBranchNameLeft);
  ReplaceLabelColumn(f, HouseGenerationColumn(v, g, g.LabelBoxLeft(1), generation));
  // The base frame numbered the sheet as a first sheet; the numbers are set anew because later
  // sheets may count two pages each.
  f.Remove(kRightPageNumber);
  f.Remove(kLeftPageNumber);
  AddPageNumbers(f, v, g, true, FoldNumberY(v));
  return f;
}

// From the right the columns are now branch name, total labels, generation labels.
PageFrame HouseFirstFrameTotal(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseFirstFrame(v, generation);
  const FrameLine columnLine = RulingPen(v, g.ColumnLeft(2), g.yt - 10, g.ColumnLeft(2), g.yb - 9);
  // The replacement fails in mode 2, where the base has no such line; it is then inserted among
  // the other upright lines.
  if (!f.Replace(kGenerationColumnLine, columnLine)) f.InsertBefore(kTopOuterRule, kGenerationColumnLine, columnLine);
  f.InsertBefore(kTopOuterRule, kTotalColumnLine, RulingPen(v, g.ColumnLeft(3), g.yt - 10, g.ColumnLeft(3), g.yb - 9));
  EndBandRulesAt(f, g.ColumnLeft(3));
  // The generation labels go in first and the total column after them, so each follows its own
  // colour.
  ReplaceLabelColumn(f, HouseGenerationColumn(v, g, g.LabelBoxLeft(3), generation));
  f.InsertBefore(kLowerFishTail, HouseTotalColumn(v, g, g.LabelBoxLeft(2), generation));
  return f;
}

PageFrame HouseGenerationFrameTotal(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseGenerationFrame(v, generation);
  const FrameLine first = RulingPen(v, g.ColumnLeft(1), g.yt - 10, g.ColumnLeft(1), g.yb - 9);
  if (!f.Replace(kGenerationColumnLine, first)) f.InsertBefore(kTopOuterRule, kGenerationColumnLine, first);
  // The line at the first column now bounds the total labels. Renaming it frees the generation
  // name for the line added next; otherwise two lines would share one name and later edits could
  // reach the wrong one. The line exists here, as it has just been replaced or inserted.
  f.Find(kGenerationColumnLine)->name = kTotalColumnLine;
  f.InsertBefore(kTopOuterRule, kGenerationColumnLine,
                 RulingPen(v, g.ColumnLeft(2), g.yt - 10, g.ColumnLeft(2), g.yb - 9));
  // The band rules were ended at the first column by the base frame and would run through the
  // generation labels if left there.
  EndBandRulesAt(f, g.ColumnLeft(2));
  ReplaceLabelColumn(f, HouseGenerationColumn(v, g, g.LabelBoxLeft(2), generation));
  f.InsertBefore(kLowerFishTail, HouseTotalColumn(v, g, g.LabelBoxLeft(1), generation));
  return f;
}
