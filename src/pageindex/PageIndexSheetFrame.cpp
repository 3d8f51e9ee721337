#include "pageindex/PageIndexSheetFrame.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "pageindex/PageIndexLayout.h"
#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "platform/NumberParse.h"
#include "store/PrintConfig.h"
#include "pages/PageNumber.h"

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

PageIndexFrame PageIndexSheetFrameFor(const PageIndexSheetInputs& in, const CBookText& text, int sheetCounter) {
  const BookFrameValues& v = in.page.book;
  const int L = v.geometry.frontMargin, W = v.geometry.frameWidth, T = v.geometry.topMargin, B = v.geometry.frameBottom,
            G = v.fishTailY, TH = v.hallNameY;
  const int h = (W + 4) / 2;
  const Fold fold{L + h + 8, 30};
  const BorderWidths widths{v.lineOut, v.lineInter};
  PageFrame f;
  AddBorderSides(f, L, L + W + 20, T, B, widths);
  AddBorderRules(f, L, L + W + 20, T, B, widths);
  AddFishTail(f, kUpperFishTail, fold, G, true, FishTailShape{});
  if (in.fish == u"0") AddFoldLines(f, fold, T, B, v.lineInter);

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

  const int volumeRun = (in.volumeHeight * 2 * 72 / 600) * int(v.volume.size()) + 26;
  const bool lowerTail = in.fish == u"1";
  // The dates run down the fold from below the volume and must end above
  // the hall name (or its fish tail). The sheet takes the book name's place
  // from the A4 page's top margin and book-name position, so a long title
  // and hall name can leave them too little room: they are cut at the last
  // whole glyph that fits (a glyph's full step, the widest a date's glyph
  // takes) and the run names the hall name's position to change, rather
  // than printing them over the hall name.
  const int dateY = G + volumeRun + 35;
  const int datesEnd = (lowerTail ? TH - 36 : TH) - 3;
  const int step = book_frame::FoldGlyphAdvance(v, v.dateGlyph);
  bool crowded = false;
  const auto fitted = [&](const QString& date) {
    if (step <= 0) return date;
    const QString kept = FirstGlyphs(date, std::max(0, (datesEnd - dateY) / step));
    if (kept.size() < date.size()) crowded = true;
    return kept;
  };
  f.Add(kFoldFrontDate, FoldColumn(fitted(v.frontDate), v.dateFont, fold, dateY, v.dateGlyph, true));
  if (in.bothPageNumbers)
    f.Add(kFoldBackDate, FoldColumn(fitted(v.backDate), v.dateFont, fold, dateY, v.dateGlyph, false));
  f.Add(kVolume, FoldCell(FrameText::Form::CellMedium, v.volume, v.hallFont, fold, G + 35, 15, in.volumeWidth,
                          in.volumeHeight));
  f.Add(kHallName, FoldCell(FrameText::Form::CellMarked, v.hallName, v.hallFont, fold, TH, in.nameStep,
                            v.bookNameGlyph, in.nameHeight));
  f.Add(kBookTitle, FoldCell(FrameText::Form::CellMarked, v.bookTitle, v.bookNameFont, fold, T + v.bookNameOffset - 5,
                             in.nameStep, v.bookNameGlyph, in.nameHeight));
  if (lowerTail) {
    AddFishTail(f, kLowerFishTail, fold, TH, false, FishTailShape{});
    AddFoldLines(f, fold, T, B, v.lineInter);
  }
  // The printer's plain column steps by half a glyph and sets the dates'
  // glyphs on each other; the fold flow steps by each glyph's height.
  if (!in.page.pdf) FlowFoldDates(f, W);
  PageIndexFrame out;
  out.kind = QStringLiteral("sheet");
  out.crowdedFold = crowded;
  if (!v.noPageNumber) {
    if (!v.chineseDigits) AddFootPageNumbers(f, fold, B, right, left);
    else AddFoldPageNumbers(f, fold, lowerTail ? TH - 36 : TH, v.dateGlyph, W, right, left);
    // The right-hand page's number, then the left-hand one's when it has one.
    out.pageText = left.isEmpty() ? right : right + u'/' + left;
  }
  out.frame = std::move(f);
  return out;
}
