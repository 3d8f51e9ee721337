#include "pageindex/PageIndexSheetFrame.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "pageindex/PageIndexLayout.h"
#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "platform/NumberParse.h"
#include "store/PrintConfig.h"
#include "pages/PageNumber.h"
#include "print/ColumnGlyphs.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace spread_frame;

PageIndexSheetInputs PageIndexSheetInputsOf(const PageIndexFrameInputs& page, const PageIndexLayout& l,
                                            const PrintConfig& config, bool bothPageNumbers) {
  PageIndexSheetInputs in;
  in.page = page;
  in.volumeWidth = l.volumeWidth;
  in.volumeHeight = l.volumeHeight;
  in.nameStep = WToI(config.m_strBenameWordDiffer);
  in.nameHeight = WToI(config.m_strBenameHeight);
  in.fish = config.m_strFish;
  in.nianNumerals = config.m_nGeneLuoma == 1;
  in.bothPageNumbers = bothPageNumbers;
  return in;
}

namespace {

// The fold's lengths, points: glyphs of the cell columns at 600 dpi.
constexpr int kCellDpi = 600;

// The characters a fold cell column moves down for.
int CellSteps(const QString& text) { return CellColumnSteps(text); }

// A column of `steps` glyphs `glyphHeight` device units high, each further
// one `advance` below the one before, points; none: 0.
int CellColumnLength(int steps, int glyphHeight, int advance) {
  if (steps <= 0) return 0;
  return (glyphHeight + (steps - 1) * advance) * 72 / kCellDpi + 1;
}

}  // namespace

SheetFoldPlan PlanSheetFold(const SheetFoldInputs& in) {
  const int top = std::max(in.top - 60, in.top + in.bookNameOffset - 5);
  const int foot = in.bottom - 8 - 5;
  const int lowerTail = in.lowerTail ? 36 : 0;
  const int lowerNotch = in.lowerTail ? 23 : 0;
  SheetFoldPlan plan;
  plan.bookNameY = top;
  // The sizes as set, then smaller by a twentieth at a time until the fold
  // holds the headings: a book and a hall name of eight glyphs each and a
  // volume of eight can ask for twice the fold's length at the sizes a
  // sheet of short headings is given.
  for (int scale = 20; scale >= 1; --scale) {
    const auto scaled = [scale](int v) { return std::max(1, v * scale / 20); };
    plan.nameStep = scaled(in.nameStep);
    plan.nameHeight = scaled(in.nameHeight);
    plan.nameWidth = scaled(in.nameWidth);
    plan.volumeWidth = scaled(in.volumeWidth);
    plan.volumeHeight = scaled(in.volumeHeight);
    plan.scaled = scale < 20;
    // The names reckoned as the form places the fish tail and hall name;
    // the volume's medium cells: a glyph 2.25 heights high, 2 apart.
    const auto nameLength = [&plan](const QString& name) {
      return name.isEmpty() ? 0 : SheetCellColumnLength(name, plan.nameStep, plan.nameHeight);
    };
    const int title = nameLength(in.bookName);
    const int hall = nameLength(in.hallName);
    const int volume =
        CellColumnLength(CellSteps(in.volume), int(2.25 * plan.volumeHeight), 2 * plan.volumeHeight);
    // The fish tail no higher than the book name's end, the hall name no
    // lower than lets it end 5 points above the inner foot rule.
    const int tailLowest = title > 0 ? top + title + 5 : in.top - 63;
    const int hallHighest = foot - hall;
    // Under the fish tail: its 36 points and 3 before the hall name or its
    // lower fish tail; the volume, from 35 below the tail's top, ends 3
    // points above that lower tail's notch, where the centred column meets
    // it, or above the page numbers rising up the fold from that tail.
    const int belowVolume = in.numbersLength > 0 ? lowerTail + in.numbersLength : lowerNotch;
    const int under = std::max(36 + 3 + lowerTail, volume > 0 ? 35 + volume + 3 + belowVolume : 0);
    // The dates start the volume's run below it (its glyphs' steps and 26
    // points) and no higher than lets the column, which begins `dateLift`
    // above its y, clear the volume's last glyph.
    const int volumeRun = (plan.volumeHeight * 2 * 72 / kCellDpi) * int(GlyphCount(in.volume)) + 26;
    const int datesBelowTail = std::max(volumeRun + 35, volume > 0 ? 35 + volume + 2 + in.dateLift : 0);
    // The stored places where they leave the headings, the dates whole
    // among them, room.
    const int withDates = std::max(under, datesBelowTail + in.datesLength + 3 + lowerTail);
    plan.fishTailY = std::max(in.fishTailY, tailLowest);
    plan.hallNameY = std::min(in.hallNameY, hallHighest);
    plan.datesY = plan.fishTailY + datesBelowTail;
    if (!plan.scaled && plan.fishTailY + withDates <= plan.hallNameY) return plan;
    // Else the fish tail as high and the hall name as low as the headings
    // let them stand, with the dates whole between them.
    plan.fishTailY = tailLowest;
    plan.hallNameY = hallHighest;
    plan.datesY = plan.fishTailY + datesBelowTail;
    if (plan.fishTailY + withDates <= plan.hallNameY) return plan;
  }
  return plan;
}

PageIndexFrame PageIndexSheetFrameFor(const PageIndexSheetInputs& in, const CBookText& text, int sheetCounter) {
  const BookFrameValues& v = in.page.book;
  const int L = v.geometry.frontMargin, W = v.geometry.frameWidth, T = v.geometry.topMargin, B = v.geometry.frameBottom;
  // The two halves' numbers, or the sheet's number on the right alone.
  const int rightNumber = in.page.startPage + 2 * sheetCounter - 2;
  QString right, left;
  if (!v.chineseDigits) {
    right = QString::number(rightNumber);
    left = QString::number(rightNumber + 1);
  } else {
    const auto numeral = [&](int n) { return in.nianNumerals ? text.FormatNumeralNian(n) : text.FormatNumeralZero(n); };
    right = numeral(rightNumber);
    left = numeral(rightNumber + 1);
    if (!in.bothPageNumbers) {
      right = text.FormatNumeralNian(PrintedPageNumber(sheetCounter, in.page.startPage));
      left.clear();
    }
  }

  const bool lowerTail = in.fish == u"1";
  // The fish tail and hall name placed for the headings this sheet prints.
  SheetFoldInputs placing;
  placing.top = T;
  placing.bottom = B;
  placing.bookNameOffset = v.bookNameOffset;
  placing.fishTailY = v.fishTailY;
  placing.hallNameY = v.hallNameY;
  placing.bookName = v.bookTitle;
  placing.hallName = v.hallName;
  placing.volume = v.volume;
  placing.nameStep = in.nameStep;
  placing.nameHeight = in.nameHeight;
  placing.nameWidth = v.bookNameGlyph;
  placing.volumeWidth = in.volumeWidth;
  placing.volumeHeight = in.volumeHeight;
  placing.lowerTail = lowerTail;
  // The dates, and Chinese page numbers rising up the same sides from the
  // hall name (or its fish tail): a date ends above its side's number.
  const int step = book_frame::FoldGlyphAdvance(v, v.dateGlyph);
  const bool numbersInFold = !v.noPageNumber && v.chineseDigits;
  // A number's column begins 25 points above its foot and rises a date
  // glyph's step for each of its glyphs.
  const auto numberRise = [&](const QString& number) {
    return numbersInFold && !number.isEmpty() ? 25 + int(GlyphCount(number)) * std::max(0, step) : 0;
  };
  const auto sideLength = [&](const QString& date, const QString& number) {
    return int(GlyphCount(date)) * std::max(0, step) + numberRise(number);
  };
  placing.numbersLength = std::max(numberRise(right), numberRise(left));
  placing.datesLength = sideLength(v.frontDate, right);
  if (in.bothPageNumbers) placing.datesLength = std::max(placing.datesLength, sideLength(v.backDate, left));
  // The printer's fold flow begins its column 25 points above its y; a PDF
  // column hangs its first glyph above it.
  placing.dateLift = in.page.pdf ? std::max(0, step) : 25;
  const SheetFoldPlan plan = PlanSheetFold(placing);
  const int G = plan.fishTailY, TH = plan.hallNameY;
  const int h = (W + 4) / 2;
  const Fold fold{L + h + 8, 30};
  const BorderWidths widths{v.lineOut, v.lineInter};
  PageFrame f;
  AddBorderSides(f, L, L + W + 20, T, B, widths);
  AddBorderRules(f, L, L + W + 20, T, B, widths);
  AddFishTail(f, kUpperFishTail, fold, G, true, FishTailShape{});
  if (in.fish == u"0") AddFoldLines(f, fold, T, B, v.lineInter);

  // The dates run down the fold from below the volume and must end above
  // the hall name (or its fish tail). Where even the places the headings
  // leave and the smallest names give them too little room (each glyph
  // reckoned at its full step, the widest a date's glyph takes), a date is
  // left out whole, never cut to a part that reads as another date, and
  // the run names its field, the one thing left to change.
  const int dateY = plan.datesY;
  const int datesEnd = (lowerTail ? TH - 36 : TH) - 3;
  QStringList cut;
  const auto fitted = [&](const QString& date, const QString& number, const char16_t* field) {
    if (step <= 0) return date;
    const int end = datesEnd - numberRise(number);
    if (int(GlyphCount(date)) <= std::max(0, (end - dateY) / step)) return date;
    cut << QString::fromUtf16(field);
    return QString();
  };
  f.Add(kFoldFrontDate, FoldColumn(fitted(v.frontDate, right, book_frame::kFrontDateField), v.dateFont, fold, dateY,
                                   v.dateGlyph, true));
  if (in.bothPageNumbers)
    f.Add(kFoldBackDate, FoldColumn(fitted(v.backDate, left, book_frame::kBackDateField), v.dateFont, fold, dateY,
                                    v.dateGlyph, false));
  f.Add(kVolume, FoldCell(FrameText::Form::CellMedium, v.volume, v.hallFont, fold, G + 35, 15, plan.volumeWidth,
                          plan.volumeHeight));
  f.Add(kHallName, FoldCell(FrameText::Form::CellMarked, v.hallName, v.hallFont, fold, TH, plan.nameStep,
                            plan.nameWidth, plan.nameHeight));
  f.Add(kBookTitle, FoldCell(FrameText::Form::CellMarked, v.bookTitle, v.bookNameFont, fold, plan.bookNameY,
                             plan.nameStep, plan.nameWidth, plan.nameHeight));
  if (lowerTail) {
    AddFishTail(f, kLowerFishTail, fold, TH, false, FishTailShape{});
    AddFoldLines(f, fold, T, B, v.lineInter);
  }
  // The printer's plain column steps by half a glyph and sets the dates'
  // glyphs on each other; the fold flow steps by each glyph's height.
  if (!in.page.pdf) FlowFoldDates(f, W);
  PageIndexFrame out;
  out.kind = QStringLiteral("sheet");
  out.cutHeadings = cut;
  if (!v.noPageNumber) {
    if (!v.chineseDigits) AddFootPageNumbers(f, fold, B, right, left);
    else AddFoldPageNumbers(f, fold, lowerTail ? TH - 36 : TH, v.dateGlyph, W, right, left);
    // The right-hand page's number, then the left-hand one's when it has one.
    out.pageText = left.isEmpty() ? right : right + u'/' + left;
  }
  out.frame = std::move(f);
  return out;
}
