#include "styles/a3su/A3SuLineageFrame.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "pages/LegibleTextSize.h"
#include "pages/SpreadFrame.h"
#include "pages/SpreadFramePdf.h"
#include "platform/MarkupData.h"
#include "store/GenealogyData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuLineageMeasures.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuFrames.h"
#include "pages/PageNumber.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace spread_frame;

QString A3SuLineageFrameOperation(bool full, bool pdf) {
  QString op = full ? QStringLiteral("DrawLineageFrame") : QStringLiteral("DrawLineageContinuationFrame");
  return pdf ? op + QStringLiteral("Pdf") : op;
}

QString A3SuLineageGenerationLabel(int generation, const QString& numeral) {
  return generation <= 10 ? QStringLiteral("第") + numeral + QStringLiteral("世") : numeral + QStringLiteral("世");
}

namespace {

constexpr int kLineageHeavyPen = 60;
constexpr int kLineageMediumPen = 25;

FrameLine LineagePen(int width, int x1, int y1, int x2, int y2) {
  return StrokeLine(FrameLine::Stroke::Pen, width, x1, y1, x2, y2);
}

// The border: heavy rules 8 points outside the frame, thin ones 8 inside;
// in a PDF the spread's two polylines (the sheet holds only its border and
// fold lines yet, so they stand first either way).
void LineageBorder(PageFrame& f, const A3SuLineageFrameValues& v) {
  const BookFrameValues& b = v.base.sheet.frame;
  const int L = b.geometry.frontMargin, T = b.geometry.topMargin, B = b.geometry.frameBottom, R = v.base.sheet.Right(),
            thin = b.lineInter;
  if (v.base.pdf) {
    PdfForm form;
    form.border = PdfForm::Border{L, R, T, B};
    ApplyPdfForm(f, form);
    return;
  }
  // The widest of the sheet's frames: the forms keep it on the paper.
  const int out = kLineageFrameReach.besideSides, top = T - kLineageFrameReach.aboveTop;
  f.Replace(kOuterLeftLine, LineagePen(kLineageHeavyPen, L - out, top, L - out, B + 8));
  f.Replace(kOuterRightLine, LineagePen(kLineageHeavyPen, R + out, top, R + out, B + 8));
  f.Replace(kTopOuterRule, LineagePen(kLineageHeavyPen, L - out, top, R + out, top));
  f.Replace(kBottomOuterRule, LineagePen(kLineageHeavyPen, L - out, B + 8, R + out, B + 8));
  f.Replace(kInnerLeftLine, LineagePen(thin, L + 8, T - 63, L + 8, B - 8));
  f.Replace(kInnerRightLine, LineagePen(thin, R - 8, T - 63, R - 8, B - 8));
  f.Replace(kTopInnerRule, LineagePen(thin, L + 8, T - 63, R - 8, T - 63));
  f.Replace(kBottomInnerRule, LineagePen(thin, L + 8, B - 8, R - 8, B - 8));
}

// A fish tail opening downward from `y`, 5 points inside the fold lines, 35
// deep at its sides and 20 at the centre, a white stroke 5 points down (in
// a PDF set in the white PDF colour, black again after it).
void LineageFishTail(PageFrame& f, const FrameElementName& name, const Fold& fold, int y, bool pdf) {
  const int l = fold.Left() + 5, r = fold.Right() - 5;
  f.Add(name, FrameFill{{{l, y}, {r, y}, {r, y + 35}, {fold.centre, y + 20}, {l, y + 35}, {l, y}}});
  if (pdf) f.Add(kA3SuFishTailStroke, FramePdfColour{true});
  f.Add(kA3SuFishTailStroke, StrokeLine(FrameLine::Stroke::White, kLineageMediumPen, l, y + 5, r, y + 5));
  if (pdf) f.Add(kA3SuFishTailStroke, FramePdfColour{false});
}

// How far a cell column of glyph height h steps down a glyph, points: 2.3 h
// device units of the 600-dpi printer form, which a PDF page draws too.
constexpr int kLineageDpi = 600;
double CellStepPoints(int h) { return int(2.3 * h) * 72.0 / kLineageDpi; }

FrameText LineageColumn(FrameText::Form form, const QString& text, int x, int y, int size, const QString& face = {}) {
  FrameText t;
  t.form = form;
  t.text = text;
  t.face = face;
  t.x = x;
  t.y = y;
  t.step = 15;
  t.count = 100;
  t.w = t.h = size;
  return t;
}

// A column of the fold set glyph under glyph: on paper by the
// fold-shape flow, which steps by each glyph's own height (the plain column
// form steps half a printer glyph and sets the glyphs on each other).
FrameText LineageFlow(const A3SuLineageFrameValues& v, const QString& text, int x, int y, int size,
                      const QString& face = {}) {
  FrameText t = LineageColumn(FrameText::Form::Vertical, text, x, y, size, face);
  if (!v.base.pdf) {
    t.form = FrameText::Form::FoldFlow;
    t.bottom = v.base.su.geometry.frameWidth;
  }
  return t;
}

// The printer draws its label boxes' outline 5 points outside them.
constexpr int kLabelOutline = 5;
// The widest cell a printer label is centred in.
constexpr int kLabelCellWidth = 25;

// The header columns: the native place of the sheet's first member and, on
// the full frame, the five generation boxes with labels and names. Returns
// the leftmost x they draw at, the inner right rule's when they draw none.
int HeaderColumns(PageFrame& f, const A3SuLineageFrameValues& v, const A3SuLineageSheet& s, int x0) {
  const SuFrameValues& su = v.base.su;
  const int bd = su.memberSpacing;
  int leftmost = v.base.sheet.Right() - 8;
  if (!s.nativePlace.isEmpty() && (s.full || s.nativePlaceColumn)) {
    // The native place ends above the line joining the first band's
    // brothers, two points clear of its pen: on a low page it is set
    // smaller (never below the smallest legible size) rather than across
    // the line and the names under it.
    const int top = su.geometry.topMargin + 20 - su_frame::LabelBoxRaise(su.geneWidth);
    const int floor = A3SuLineageSiblingLineY(su, 1) - 3;
    const auto glyphs = static_cast<int>(GlyphCount(s.nativePlace));
    const int size = LargestLegibleSizeThatFits(
        su.nameGlyph, kLineageDpi, [&](int h) { return top + glyphs * CellStepPoints(h) <= floor; });
    FrameText t = LineageColumn(FrameText::Form::Cell, s.nativePlace, x0 + (s.full ? 2 : 1) * bd, top, size,
                                su.bookNameFont);
    t.cellWidth = 60;
    f.Add(kA3SuNativePlaceColumn, t);
    leftmost = std::min(leftmost, t.x);
  }
  if (!s.full) return leftmost;
  // The generation names stand left of the boxes (the printer's outer box
  // 5 points outside them).
  leftmost = std::min({leftmost, x0 - 5, x0 - bd - bd / 2});
  const int gw = su_frame::LabelBoxRaise(su.geneWidth), gh = su.geneHeight;
  for (int k = 0; k < 5; ++k) {
    const int y = A3SuLineageLabelBoxOf(su, k).top + gw;
    const QString label = s.labels[size_t(k)].trimmed();
    if (v.base.pdf) {
      FrameLabelBox box;
      box.points = {{x0, y - gw}, {x0 + bd, y - gw}, {x0 + bd, y + 87 - gw + gh},
                    {x0, y + 87 - gw + gh}, {x0, y - gw}, {x0 + bd, y - gw}};
      // As on the biography sheets: the label as large as its box allows,
      // centred in it.
      const su_frame::PdfLabelSetting fit =
          su_frame::CentredPdfLabel(su.geneFontWidth, RECT{x0, y - gw, x0 + bd, y + 87 - gw + gh}, label);
      box.size = fit.size;
      box.textAt = fit.at;
      box.text = label;
      f.Add(Numbered(kLabelBox, k + 1), box);
    } else {
      const int corner = (k == 2 || k == 3) ? 100 : 65;
      f.Add(Numbered(kLabelBox, k + 1),
            FrameBox{{x0 - kLabelOutline, y - kLabelOutline - gw, x0 + bd + kLabelOutline, y + 87 + kLabelOutline - gw + gh},
                     FrameBox::Form::RoundOutline, corner,
                     kLineageMediumPen});
      if (!su.plainLabels)
        f.Add(Numbered(kA3SuLabelInner, k + 1), FrameBox{{x0, y - gw, x0 + bd, y + 87 - gw + gh},
                                                         FrameBox::Form::RoundOutline, corner, su.lineInter});
      if (!su.hideGenerations) {
        // The label is centred in a cell a point inside the box's left rule,
        // 25 points wide or as the box allows: a box narrower than the
        // label's glyphs (its width follows 竖行文字间距) sets them smaller,
        // so that they end inside its inner right rule.
        const int cellWidth = std::min(kLabelCellWidth, bd - 1);
        const double inner = bd - su.lineInter * 72.0 / kLineageDpi / 2 - 1;
        const int size = LargestLegibleSizeThatFits(su.geneFontWidth, kLineageDpi, [&](int w) {
          return 1 + (cellWidth + CellGlyphPoints(FrameText::Form::Cell, w)) / 2 <= inner;
        });
        const int w = su.glyphWidth(int(size * 1.5));
        FrameText t = LineageColumn(FrameText::Form::Cell, label, x0 + 1,
                                    y - gw + ((gh + 100) - w * int(label.size())) / 2, size);
        t.step = 68;
        t.count = 12;
        t.cellWidth = cellWidth;
        f.Add(Numbered(kA3SuGenerationLabel, k + 1), t);
      }
    }
    f.Add(Numbered(kA3SuGenerationName, k + 1),
          LineageColumn(FrameText::Form::Vertical, QStringLiteral("[") + s.generationNames[size_t(k)] + u']',
                        x0 - bd - bd / 2, y - gw + 16, su.bodyGlyph));
  }
  return leftmost;
}

// The fold's texts right of its centre, the 续修日期 left of it, and the 地址
// title over the heading rule, whole or split at its first full-width comma.
int LineageDateTop(const SuFrameValues& su) { return su.geometry.topMargin + su.bookNameOffset - 5; }

// The fold's texts under the upper fish tail (the native place going down,
// the page number going up to the lower one) and the hall name under the
// lower fish tail share the strip with the tails: the stored places where
// they leave every piece room, else the tails moved, else the three texts
// set smaller together. The date above the upper tail sets itself smaller
// to end above it, so it asks the tail to move only for its first glyph.
FoldStripFit FitLineageFold(const A3SuLineageFrameValues& v, const A3SuLineageSheet& s) {
  const SuFrameValues& su = v.base.su;
  const bool pdf = v.base.pdf;
  const int dateTop = LineageDateTop(su);
  const int cellHeight = int(su.bookNameGlyph * 1.5);
  const QString date = book_frame::FullWidthCellText(su.frontDate);
  const double dateRun = double(GlyphCount(date)) * CellStepPoints(cellHeight);
  const double dateEnd =
      dateTop + std::min(dateRun, std::max(CellStepPoints(cellHeight), double(su.fishTailY - 3 - dateTop)));
  return FitFoldStrip({su.fishTailY, su.hallNameY}, su.geometry.frameBottom - 10, 2, [&](double scale) {
    const int g = ScaledStripGlyph(su.bodyGlyph, scale);
    FoldStripExtents e;
    e.titleEnd = date.isEmpty() ? dateTop : dateEnd;
    e.belowTail = std::max(35.0, 65 + FoldFlowColumnEnd(pdf, g, s.currentNativePlace));
    const int numberEnd = pdf ? 50 : 0;
    e.aboveHall = s.pageText.isEmpty() ? 0 : numberEnd + (su.hallNameY - numberEnd) -
                                                 book_frame::UpwardNumberTop(su.hallNameY - numberEnd, g, s.pageText);
    e.hallLength = su.hallName.isEmpty() ? 0 : 65 + FoldFlowColumnEnd(pdf, g, su.hallName);
    return e;
  });
}

void FoldAndTitle(PageFrame& f, const A3SuLineageFrameValues& v, const A3SuLineageSheet& s, int foldGlyph) {
  const SuFrameValues& su = v.base.su;
  const Fold fold = v.base.sheet.SheetFold();
  const bool pdf = v.base.pdf;
  const int x = fold.Right() - 25;
  f.Add(kA3SuFoldNativePlace,
        LineageFlow(v, s.currentNativePlace, x, su.fishTailY + 65, foldGlyph));
  FrameText page = LineageColumn(FrameText::Form::Upward, s.pageText, x, su.hallNameY - (pdf ? 50 : 0), foldGlyph);
  page.bottom = su.geometry.frameWidth;
  f.Add(kA3SuFoldPageText, page);
  f.Add(kHallName,
        LineageFlow(v, su.hallName, x, su.hallNameY + 65, foldGlyph, su.hallFont));
  // The date in the book title's cells above the upper fish tail: its digits
  // set full width, and its glyphs smaller where the whole date would run
  // into the fish tail.
  const QString dateText = book_frame::FullWidthCellText(su.frontDate);
  const int dateTop = LineageDateTop(su);
  FrameText date = LineageColumn(FrameText::Form::Cell, dateText, fold.Left() + (pdf ? 4 : 0), dateTop,
                                 su.bookNameGlyph, su.bookNameFont);
  date.h = int(su.bookNameGlyph * 1.5);
  const int glyphs = int(GlyphCount(dateText));
  const double run = glyphs * CellStepPoints(date.h);
  const int room = su.fishTailY - 3 - dateTop;
  if (glyphs > 0 && room > 0 && run > room) {
    date.w = int(date.w * room / run);
    date.h = int(date.h * room / run);
  }
  date.cellWidth = 65;
  f.Add(kFoldFrontDate, date);

  const auto block = [&](FrameText::Form form, const QString& text, int bx, int y, const QString& face) {
    FrameText t = LineageColumn(form, text, bx, y, su.topTextGlyph, face);
    t.bottom = su.geometry.frameBottom;
    t.cellWidth = v.titleGlyph;
    return t;
  };
  const auto [right, left] = A3SuLineageTitleHalves(v.address);
  if (!v.address.contains(u'，')) {
    f.Add(kA3SuTopTitle, block(FrameText::Form::Block, v.address, su.geometry.frontMargin + 58,
                               su.geometry.topMargin - 58, QString()));
    return;
  }
  // Each half spreads over its side of the fold: the right one from the fold
  // outwards, the left one (held reversed) from the fold leftwards, so both
  // read left to right.
  const int y = su.geometry.topMargin - (pdf ? 45 : 52);
  const int half = (su.geometry.frameWidth + 4) / 2 - fold.half;
  FrameText r = block(FrameText::Form::TitleRightwards, right, fold.Right() + 80, y, su.dateFont);
  FrameText l = block(FrameText::Form::TitleLeftwards, left, fold.Left() - 80, y, su.dateFont);
  r.spread = l.spread = half;
  f.Add(kA3SuTopTitle, r);
  f.Add(kA3SuTopTitleLeft, l);
}

}  // namespace

A3SuLineageFrame A3SuLineageFrameOf(const A3SuLineageFrameValues& stored, const A3SuLineageSheet& s) {
  const FoldStripFit fit = FitLineageFold(stored, s);
  A3SuLineageFrameValues v = stored;
  v.base.su.fishTailY = fit.places.fishTailY;
  v.base.su.hallNameY = fit.places.hallNameY;
  const SuFrameValues& su = v.base.su;
  const int R = v.base.sheet.Right(), bd = su.memberSpacing;
  const Fold fold = v.base.sheet.SheetFold();
  A3SuLineageFrame out;
  PageFrame& f = out.frame;
  f = SheetFrame(v.base.sheet, QString(), QString());
  // Of the spread the lineage sheet keeps the border (redrawn), the fold
  // lines once, and draws its own fish tails and fold texts.
  for (const FrameElementName& gone : {kVolume, kBookTitle, kFoldFrontDate, kFoldBackDate, kHallName, kUpperFishTail,
                              kLowerFishTail, kFoldLine})
    f.Remove(gone);
  f.RemoveGroup(kUpperFishTail);
  f.RemoveGroup(kLowerFishTail);
  AddFoldLines(f, fold, su.geometry.topMargin, su.geometry.frameBottom, su.lineInter);
  LineageBorder(f, v);
  const int y = su.geometry.topMargin - 10;
  f.Add(kA3SuHeadingRule, LineagePen(su.lineInter, su.geometry.frontMargin + 8, y, fold.Left(), y));
  f.Add(kA3SuHeadingRule, LineagePen(su.lineInter, fold.Right(), y, R - 8, y));

  const bool named = !s.nativePlace.isEmpty();
  const A3SuLineageHeader header =
      s.full ? A3SuLineageFullHeader(named, s.generationNamed, s.generation == v.startGeneration, bd, R)
             : A3SuLineageContinuationHeader(named, bd, R);
  out.headerColumns = s.full ? 1 : 0;
  out.headerLeft = HeaderColumns(f, v, s, header.anchor);
  out.headerWidth = header.width;
  if (!s.full) {
    // A member column there holds names or text, whichever is wider.
    const int glyph = std::max(SuNameGlyphPoints(su.nameGlyph, kLineageDpi, v.base.pdf),
                               SuNameGlyphPoints(su.bodyGlyph, kLineageDpi, v.base.pdf));
    out.headerWidth = A3SuLineageContinuationWidth(header.width, su.FrontTextRight(), out.headerLeft, glyph);
  }
  if (!s.full) f.Add(kTextColour, FrameTextColour{QColor(0, 0, 0)});
  LineageFishTail(f, kUpperFishTail, fold, su.fishTailY, v.base.pdf);
  LineageFishTail(f, kLowerFishTail, fold, su.hallNameY, v.base.pdf);
  FoldAndTitle(f, v, s, ScaledStripGlyph(su.bodyGlyph, fit.scale));
  return out;
}

A3SuLineageFrameValues A3SuLineageFrameValuesOf(const A3SuOutputSettings& settings, const GenealogyData& tree) {
  A3SuLineageFrameValues v;
  v.base = A3SuFrameValuesOf(settings, tree);
  // The user's text, never print markup.
  v.address = EscapeMarkupData(settings.form.Text(kA3SuAddress));
  v.startGeneration = settings.layout.startGeneration;
  v.titleGlyph = settings.layout.borderSize;
  return v;
}

A3SuLineageSheet A3SuLineageSheetOf(const GenealogyData& tree, bool full, int generation, const QString& member,
                                    const QString& currentNativePlace, int counter, int startPage) {
  return A3SuLineageSheetOf(tree, full, generation, member, currentNativePlace, counter, startPage,
                            [&tree](int g) { return tree.QueryGenerationName(g); });
}

A3SuLineageSheet A3SuLineageSheetOf(const GenealogyData& tree, bool full, int generation, const QString& member,
                                    const QString& currentNativePlace, int counter, int startPage,
                                    const std::function<QString(int)>& generationName) {
  const CBookText words(tree, tree.Config());
  A3SuLineageSheet s;
  s.full = full;
  s.generation = generation;
  s.nativePlace = tree.GetMemberNativePlace(member);
  s.currentNativePlace = currentNativePlace;
  s.generationNamed = !tree.GetCachedGenerationName(QString::number(generation)).isEmpty();
  for (int k = 0; k < 5; ++k) {
    s.labels[size_t(k)] = A3SuLineageGenerationLabel(GenerationPlus(generation, k), words.FormatNumeralNian(GenerationPlus(generation, k)));
    s.generationNames[size_t(k)] = generationName(GenerationPlus(generation, k));
  }
  s.pageText = A3SuLineagePageText(PrintedPageNumber(counter, startPage), [&words](int n) { return words.FormatNumeralNian(n); });
  return s;
}

int A3SuLineageBandStep(const SuFrameValues& su) {
  return ((su.geometry.frameBottom - 8) - (su.geometry.topMargin - 10)) / 5;
}

int A3SuLineageSiblingLineY(const SuFrameValues& su, int band) {
  return su.geometry.topMargin + band * A3SuLineageBandStep(su) - kA3SuLineageSiblingLineAbove;
}

A3SuLineageLabelBox A3SuLineageLabelBoxOf(const SuFrameValues& su, int band) {
  return su_frame::LabelBoxSpanAt(su.geometry.topMargin + band * A3SuLineageBandStep(su), su.geneWidth,
                                  su.geneHeight, 87);
}

bool A3SuLineageLabelBoxesOverrunBands(const SuFrameValues& su, bool pdf) {
  return su_frame::LabelBoxesOverrunBands([&](int band) { return A3SuLineageLabelBoxOf(su, band); },
                                          su.geometry.frameBottom, pdf ? 1 : kLabelOutline + 1);
}
