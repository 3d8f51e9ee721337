#include "pages/BookFrame.h"

#include <algorithm>
#include <cmath>

#include "pages/GlyphWidthPoints.h"
#include "platform/MarkupData.h"
#include "print/ColumnGlyphs.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"

using namespace frame_element;
using namespace book_frame;

FrameElementName frame_element::Numbered(const FrameElementName& group, int k) {
  return group.With(u' ' + QString::number(k));
}

FrameElementName frame_element::FishTailStroke(const FrameElementName& tail, int k) {
  return tail.With(QStringLiteral(" stroke ") + QString::number(k));
}

namespace book_frame {

const char16_t kFishTailField[] = u"鱼尾位置";
const char16_t kHallNameField[] = u"堂号位置";
const char16_t kBookNameField[] = u"家谱名称";
const char16_t kVolumeField[] = u"卷号";
const char16_t kFrontDateField[] = u"续修日期";
const char16_t kBackDateField[] = u"反面日期";
const char16_t kHallTextField[] = u"堂号";

FrameLine Thick(const BookFrameValues& v, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, v.lineOut};
}

FrameLine Thin(const BookFrameValues& v, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, v.lineInter};
}

FrameLine WhiteStroke(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::White, 10}; }

FrameLine EraseStroke(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Erase, 15}; }

FrameText CentredText(const QString& text, int x, int y, int size, const QString& face, int span, int measureSize,
                      bool measureBeforeFace) {
  FrameText t = FoldText(text, x, y, size, face);
  t.centreSpan = span;
  t.measureSize = measureSize;
  t.measureBeforeFace = measureBeforeFace;
  return t;
}

FrameText FootPageNumber(const QString& text, int x, int y, bool rightAligned, int glyphsBack) {
  FrameText t;
  t.form = rightAligned ? FrameText::Form::LineRight : FrameText::Form::Line;
  t.text = text;
  t.x = x;
  t.y = y;
  t.w = t.h = 10;
  t.glyphsBack = glyphsBack;
  t.measureSize = 10;
  return t;
}

FrameText FoldText(const QString& text, int x, int y, int size, const QString& face) {
  FrameText t;
  t.form = FrameText::Form::Vertical;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = 15;
  t.count = 100;
  t.w = size;
  t.h = int(size * 1.5);
  t.face = face;
  return t;
}

QString FullWidthCellText(const QString& text) {
  QString wide = text;
  for (QChar& c : wide) {
    // An escaped data character is widened as its plain one, and stays data:
    // a typed "@" becomes "＠", which a flow would read as a mark.
    const QChar escaped = EscapedMarkupCharacter(c);
    const QChar plain = escaped.isNull() ? c : escaped;
    if (plain.unicode() > 0x20 && plain.unicode() < 0x7f)
      c = EscapeMarkupData(FullWidthForm(QString(plain))).at(0);
  }
  return wide;
}

QString FullWidthColumnsText(const QString& text) {
  QStringList columns = text.split(u'T');
  for (QString& column : columns) column = FullWidthCellText(column);
  return columns.join(u'T');
}

int PdfCellAscent(int size) { return (size / 5 * 88 + 99) / 100; }

int PdfBelowRule(int ruleBottom, int y, int size) { return std::max(y, ruleBottom + 1 + PdfCellAscent(size)); }

int AddressY(const BookFrameValues& v, bool pdfColumn) {
  const int border = v.geometry.topMargin - 71;
  return std::max(v.addressY, pdfColumn ? border + PdfCellAscent(v.addressGlyph) : border);
}

void AddFishTail(PageFrame& f, const FrameElementName& name, std::array<POINT, 4> quad, FrameLine stroke1,
                 FrameLine stroke2) {
  f.Add(name, FrameFill{{quad.begin(), quad.end()}});
  f.Add(FishTailStroke(name, 1), stroke1);
  f.Add(FishTailStroke(name, 2), stroke2);
}

void AddPdfFishTail(PageFrame& f, const FrameElementName& name, std::array<POINT, 4> quad, FrameLine stroke1,
                    FrameLine stroke2) {
  f.Add(name, FrameFill{{quad.begin(), quad.end()}});
  f.Add(name.With(QStringLiteral(" white")), FramePdfColour{true});
  f.Add(FishTailStroke(name, 1), stroke1);
  f.Add(FishTailStroke(name, 2), stroke2);
  f.Add(name.With(QStringLiteral(" black")), FramePdfColour{false});
}

int PdfGlyphWidth(int size) { return size / 5; }

double PdfGlyphExtent(int size) { return size / 5.0; }

int FoldGlyphAdvance(const BookFrameValues& v, int size) {
  return v.dpi > 0 ? int(size * 1.5 * 1.5) * 72 / v.dpi : 0;
}

double FoldGlyphStep(const BookFrameValues& v, int size) {
  // The PDF face steps a fifth of the size, less than the whole points of
  // this measure: reckoned in those, its texts already keep clear.
  if (v.dpi == CPrintRX::kPdfResolution) return FoldGlyphAdvance(v, size);
  return v.dpi > 0 ? int(size * 1.5 * 1.5) * 72.0 / v.dpi : 0;
}

int VolumeLength(const BookFrameValues& v) {
  return FoldGlyphAdvance(v, v.volumeGlyph) * (v.volumeGlyphs >= 0 ? v.volumeGlyphs : int(GlyphCount(v.volume)));
}

namespace {

// Where the book name's column begins: a PDF page sets it no higher than
// under the top rules.
int FoldTitleTop(const BookFrameValues& v) {
  const int top = BookTitleTop(v);
  return v.dpi == CPrintRX::kPdfResolution ? std::max(top, v.geometry.topMargin - 61) : top;
}

// The inner foot rule lies at frameBottom - 8, its stroke reaching about a
// point either side: the hall name's last glyph ends 2 points above its line.
int FoldFoot(const BookFrameValues& v) { return v.geometry.frameBottom - 10; }

// How far the upper fish tail reaches below its y.
constexpr int kUpperTailDepth = 28;

// The room the strip leaves its texts across: from where the frame's rules
// end beyond the fold strip (kFoldStripPastFrame outside the 30-point
// strip) to 5 points short of the fold line, on either face.
constexpr int kFoldTextRoom = 30 + kFoldStripPastFrame - 5;

// A fold-strip text's length as its cut counts it: each glyph a fold
// glyph's step; on a PDF page a blank steps a glyph height when that is more.
double StripTextLength(const BookFrameValues& v, const QString& text, int size) {
  const int glyphs = int(GlyphCount(text));
  if (v.dpi != CPrintRX::kPdfResolution) return glyphs * FoldGlyphStep(v, size);
  const int advance = FoldGlyphAdvance(v, size);
  const int blanks = int(text.count(u' '));
  return (glyphs - blanks) * advance + blanks * std::max(advance, int(size * 1.5) / 5);
}

// How far below the volume's y the dates begin: the volume's length in
// whole points; on a strip set smaller, where the fraction of a point each
// glyph's step loses would stand the date on the volume's last glyph, its
// length as its glyphs step.
int DatesBelowVolume(const BookFrameValues& v) {
  if (v.style.foldStripScale >= 1) return VolumeLength(v);
  const int glyphs = v.volumeGlyphs >= 0 ? v.volumeGlyphs : int(GlyphCount(v.volume));
  return int(std::ceil(glyphs * FoldGlyphStep(v, v.volumeGlyph)));
}

// What the strip's pieces take with its texts set at `scale` of their size;
// a length that is whole points but for the double's last bits is not
// rounded up a point.
FoldStripExtents BookFoldExtents(const BookFrameValues& v, const QString& pageNumber, double scale) {
  constexpr double kSlack = 1e-6;
  const BookFrameStyle& s = v.style;
  const BookFrameValues z = WithFoldStripScale(v, scale);
  FoldStripExtents e;
  e.titleEnd = FoldTitleTop(v) + StripTextLength(z, v.bookTitle, z.bookNameGlyph) - kSlack;
  // The book name is cut at the fish tail past the smallest share.
  e.titleFirstEnd = FoldTitleTop(v) + (v.bookTitle.isEmpty() ? 0 : FoldGlyphStep(z, z.bookNameGlyph)) - kSlack;
  e.hallLength = std::max(0.0, StripTextLength(z, v.hallName, z.hallGlyph) - kSlack);
  e.belowTail = kUpperTailDepth;
  if (!v.volume.isEmpty())
    e.belowTail = std::max(e.belowTail, s.volumeBelowTail + StripTextLength(z, v.volume, z.volumeGlyph) - kSlack);
  const int datesTop = s.volumeBelowTail + DatesBelowVolume(z);
  for (const QString& date : {v.frontDate, v.backDate})
    if (!date.isEmpty())
      e.belowTail = std::max(e.belowTail, datesTop + StripTextLength(z, date, z.dateGlyph) - kSlack);
  e.aboveHall = v.doubleFish ? s.lowerTailDepth : 0;
  e.pastEdge = WidestFoldGlyph(z) - kFoldTextRoom;
  if (v.chineseDigits && !v.noPageNumber) {
    // The page number going up the strip ends at the hall name (or a
    // lower fish tail's raise above it); the texts under the upper tail
    // stop 2 points above its first glyph.
    const int raise = v.doubleFish ? s.lowerTailNumberRaise : 0;
    e.aboveHall = std::max(e.aboveHall, 2.0 - UpwardNumberTop(-raise, z.dateGlyph, pageNumber));
  }
  return e;
}

}  // namespace

FoldStripFit FitHoldableHeadings(const BookFrameValues& v,
                                 const std::function<FoldStripFit(const BookFrameValues&)>& fitOf) {
  const FoldStripFit all = fitOf(v);
  if (all.holds) return all;
  // A volume reckoned as none takes no room before the dates either.
  const auto withoutVolume = [](BookFrameValues z) {
    z.volume.clear();
    z.volumeGlyphs = std::min(z.volumeGlyphs, 0);
    return z;
  };
  BookFrameValues bare = withoutVolume(v);
  bare.frontDate.clear();
  bare.backDate.clear();
  if (!fitOf(bare).holds) return all;
  // Each of them alone beside the book name and hall name.
  BookFrameValues reckoned = v;
  BookFrameValues alone = bare;
  alone.volume = v.volume;
  alone.volumeGlyphs = v.volumeGlyphs;
  if (!fitOf(alone).holds) reckoned = withoutVolume(reckoned);
  for (QString BookFrameValues::*date : {&BookFrameValues::frontDate, &BookFrameValues::backDate}) {
    alone = bare;
    alone.*date = v.*date;
    if (!fitOf(alone).holds) (reckoned.*date).clear();
  }
  return fitOf(reckoned);
}

FoldStripFit BookFoldStripFit(const BookFrameValues& v, const QString& pageNumber) {
  return FitHoldableHeadings(v, [&](const BookFrameValues& z) {
    return FitFoldStrip({z.fishTailY, z.hallNameY}, FoldFoot(z), 0,
                        [&](double scale) { return BookFoldExtents(z, pageNumber, scale); });
  });
}

BookFrameValues WithBookFoldStripFit(const BookFrameValues& v, const QString& pageNumber) {
  const FoldStripFit fit = BookFoldStripFit(v, pageNumber);
  BookFrameValues fitted = WithFoldStripScale(v, fit.scale);
  fitted.fishTailY = fit.places.fishTailY;
  fitted.hallNameY = fit.places.hallNameY;
  return fitted;
}

bool FoldTextFits(const BookFrameValues& v, const QString& text, int y, int size, int limit) {
  return y + StripTextLength(v, text, size) <= limit + 1e-6;
}

BookFrameValues WithFoldStripScale(const BookFrameValues& v, double scale) {
  BookFrameValues z = v;
  z.bookNameGlyph = ScaledStripGlyph(v.bookNameGlyph, scale);
  z.volumeGlyph = ScaledStripGlyph(v.volumeGlyph, scale);
  z.dateGlyph = ScaledStripGlyph(v.dateGlyph, scale);
  z.hallGlyph = ScaledStripGlyph(v.hallGlyph, scale);
  z.style.foldStripScale = scale;
  return z;
}

int WidestFoldGlyph(const BookFrameValues& v) {
  int widest = 0;
  const auto reckon = [&](bool printed, int size) {
    if (printed) widest = std::max(widest, FullWidthGlyphPoints(size, v.dpi));
  };
  reckon(!v.bookTitle.isEmpty(), v.bookNameGlyph);
  reckon(!v.volume.isEmpty(), v.volumeGlyph);
  reckon(!v.frontDate.isEmpty() || !v.backDate.isEmpty() || (v.chineseDigits && !v.noPageNumber), v.dateGlyph);
  reckon(!v.hallName.isEmpty(), v.hallGlyph);
  return widest;
}

FoldPlaces FoldPlacesForHeadings(const BookFrameValues& v) {
  // The book name from its column's start, the hall name up until it ends
  // above the frame's inner foot, each glyph a fold glyph's advance.
  FoldColumnMeasure m;
  m.titleTop = FoldTitleTop(v);
  m.titleAdvance = FoldGlyphStep(v, v.bookNameGlyph);
  m.hallAdvance = FoldGlyphStep(v, v.hallGlyph);
  m.foot = FoldFoot(v);
  return FoldPlacesForMeasure({v.fishTailY, v.hallNameY}, m, int(GlyphCount(v.bookTitle)), int(GlyphCount(v.hallName)));
}

int BookTitleTop(const BookFrameValues& v) {
  // The inner top rule lies at TOP - 63, its stroke reaching about a point
  // below; the column's first cell hangs a point below its y. A book name
  // placed higher (a negative 家谱名称位置 kept from another paper) would
  // start above the frame's top rules, across the border.
  return std::max(v.geometry.topMargin + v.bookNameOffset - 40, v.geometry.topMargin - 62);
}

int UpwardNumberTop(int y, int size, const QString& number) {
  // The upward flow sets its printer form on either face: its column top
  // 25 points above y, each glyph before the last 2.1 sizes of printer dots
  // higher, where its truncation takes a fraction of a dot as a whole one.
  const int glyphs = int(GlyphCount(number));
  if (glyphs == 0) return y;
  const int step = (21 * size + 9) / 10;
  const int res = CPrintRX::kPrinterResolution;
  return y - 25 - ((glyphs - 1) * step * 72 + res - 1) / res;
}

}  // namespace book_frame

namespace {

// Where one side's fold strip stands: its texts at `textX` (a front page's
// stepped back one glyph of their own size, so that their right edges keep
// 5 points from the fold line), its fish tails between `left` and `right`,
// the foot page number at `footX`.
struct StripPlace {
  bool front = true;
  int textX = 0;
  int left = 0;
  int right = 0;
  int footX = 0;
  bool footRightAligned = false;

  FrameText Text(const QString& text, int y, int size, const QString& face, int limitY) const {
    FrameText t = FoldText(text, textX, y, size, face);
    if (front) {
      t.glyphsBack = 1;
      t.measureSize = size;
    }
    t.limitY = limitY;
    return t;
  }
};

FrameLine OuterRule(const BookFrameValues& v, FrameLine::Stroke stroke, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, stroke, v.lineOut};
}

// The fish tails of a front page taper towards the fold side's edge, a back
// page's the other way round.
void AddTail(PageFrame& f, const FrameElementName& name, const StripPlace& at, int y, int dir) {
  const int l = at.left, r = at.right;
  if (at.front) {
    AddFishTail(f, name, {POINT{l, y}, {r, y}, {r, y + dir * 28}, {l, y + dir * 15}},
                WhiteStroke(l - 2, y + dir * 3, r - 1, y + dir * 3), WhiteStroke(l, y + dir * 12, r - 1, y + dir * 24));
  } else {
    // The upper tail's first stroke reaches two points past the strip.
    const int reach = dir > 0 ? 2 : 0;
    AddFishTail(f, name, {POINT{l, y}, {r, y}, {r, y + dir * 15}, {l, y + dir * 28}},
                WhiteStroke(l + 1, y + dir * 3, r + reach, y + dir * 3),
                WhiteStroke(l + 1, y + dir * 24, r, y + dir * 12));
  }
}

void AddFoldStrip(PageFrame& f, const BookFrameValues& stored, const QString& pageNumber, const StripPlace& at) {
  const bool cut = stored.style.cutFoldTexts;
  const bool fit = cut && stored.style.fitFoldStrip;
  const BookFrameValues v =
      fit && !stored.style.foldStripFitted ? WithBookFoldStripFit(stored, pageNumber) : stored;
  const BookFrameStyle& s = v.style;
  const int titleY = BookTitleTop(v);
  const FoldPlaces places = fit   ? FoldPlaces{v.fishTailY, v.hallNameY}
                            : cut ? FoldPlacesForHeadings(v)
                                  : FoldPlaces{v.fishTailY, v.hallNameY};
  // What a fitted strip still cuts is reported by the heading cut: the
  // places are the run's own, no setting of theirs would make room.
  // The volume and the dates are left out whole rather than cut short.
  // A fitted text is one column however long, cut where its limit says
  // rather than turned into a second column across the strip.
  const auto reportedBy = [fit](FrameText& t, const char16_t* place, const char16_t* heading, bool whole) {
    t.cutBy = QString::fromUtf16(fit ? heading : place);
    t.wholeOrNone = fit && whole;
    if (fit) t.count = std::max(t.count, int(GlyphCount(t.text)));
  };
  const int g = places.fishTailY, h = places.hallNameY;
  // The texts under the upper fish tail end above the lower one, and 2
  // points above the first glyph of a page number going up the strip.
  const int numberEnd = v.doubleFish ? h - s.lowerTailNumberRaise : h;
  int underTailLimit = v.doubleFish ? h - s.lowerTailDepth : h;
  if (v.chineseDigits && !v.noPageNumber)
    underTailLimit = std::min(underTailLimit, UpwardNumberTop(numberEnd, v.dateGlyph, pageNumber) - 2);
  // A text the strip still cannot hold is cut at the piece below it and
  // reported by the field that places that piece.
  FrameText title = at.Text(v.bookTitle, titleY, v.bookNameGlyph, v.bookNameFont, cut ? g : 0);
  reportedBy(title, kFishTailField, kBookNameField, false);
  f.Add(kBookTitle, title);
  AddTail(f, kUpperFishTail, at, g, 1);
  FrameText volume =
      at.Text(v.volume, g + s.volumeBelowTail, v.volumeGlyph, s.volumeInBookFont ? v.bookNameFont : v.dateFont,
              cut ? underTailLimit : 0);
  reportedBy(volume, kHallNameField, kVolumeField, true);
  f.Add(kVolume, volume);
  // The date follows the volume; where the volume reaches the piece below,
  // the date starts just above it and is cut whole (and reported) rather
  // than set over that piece.
  int dateY = g + DatesBelowVolume(v) + s.volumeBelowTail;
  // A volume the fitted strip leaves out leaves its room to the date.
  if (fit && !FoldTextFits(v, v.volume, volume.y, v.volumeGlyph, underTailLimit)) dateY = volume.y;
  if (cut) dateY = std::min(dateY, underTailLimit - 1);
  FrameText date = at.Text(at.front ? v.frontDate : v.backDate, dateY, v.dateGlyph, v.dateFont,
                           cut ? underTailLimit : 0);
  reportedBy(date, kHallNameField, at.front ? kFrontDateField : kBackDateField, true);
  if (!v.chineseDigits) {
    if (!v.noPageNumber) {
      FrameText foot;
      foot.form = at.footRightAligned ? FrameText::Form::LineRight : FrameText::Form::Line;
      foot.text = pageNumber;
      foot.x = at.footX;
      foot.y = v.geometry.frameBottom + 10;
      foot.w = foot.h = 10;
      if (at.front) {
        foot.glyphsBack = int(pageNumber.size());
        foot.measureSize = 10;
      }
      f.Add(kFootPageNumber, foot);
    }
    f.Add(kDate, date);
  } else {
    f.Add(kDate, date);
    if (!v.noPageNumber) {
      // Going up the fold strip, its last glyph above the hall name.
      FrameText fold = at.Text(pageNumber, numberEnd, v.dateGlyph, v.dateFont, 0);
      fold.form = FrameText::Form::Upward;
      fold.h = v.dateGlyph;
      fold.bottom = v.geometry.frameWidth;
      f.Add(kFoldPageNumber, fold);
    }
  }
  if (v.doubleFish) AddTail(f, kLowerFishTail, at, h, -1);
  FrameText hall = at.Text(v.hallName, h, v.hallGlyph, v.hallFont, cut ? v.geometry.frameBottom - 8 : 0);
  reportedBy(hall, kHallNameField, kHallTextField, false);
  f.Add(kHallName, hall);
}

FrameText Address(const BookFrameValues& v, int x) {
  return FoldText(v.address, x, AddressY(v, v.dpi == CPrintRX::kPdfResolution), v.addressGlyph,
                  v.style.addressInDateFont ? v.dateFont : QString());
}

}  // namespace

PageFrame BookFrontFrame(const BookFrameValues& v, const QString& pageNumber) {
  const BookFrameStyle& s = v.style;
  PageFrame f;
  const BookGeometry& page = v.geometry;
  const int top = page.topMargin, hight = page.frameBottom;
  const int x0 = page.frontMargin - kFoldStripPastFrame, x1 = page.frontMargin + 30, x2 = page.frontMargin + page.frameWidth + 20;
  f.Add(kFoldLine, Thick(v, x1, top - 61, x1, hight - 10));
  f.Add(kInnerFoldLine, Thin(v, x1 + 8, top - 63, x1 + 8, hight - 8));
  f.Add(kInnerRightLine, Thin(v, x2 - 8, top - 63, x2 - 8, hight - 8));
  f.Add(kOuterRightLine, Thick(v, x2, top - 71, x2, hight));
  f.Add(kTopOuterRule, OuterRule(v, s.frontOuterRules, x0, top - 71, x2, top - 71));
  f.Add(kTopInnerRule, Thin(v, x0, top - 63, x2 - 8, top - 63));
  if (s.headerRule) f.Add(kHeaderRule, Thin(v, x1 + 8, top - 15, x2 - 8, top - 15));
  f.Add(kBottomOuterRule, OuterRule(v, s.frontOuterRules, x0, hight, x2, hight));
  f.Add(kBottomInnerRule, Thin(v, x0, hight - 8, x2 - 8, hight - 8));
  f.Add(kAddress, Address(v, x2 + 5));
  StripPlace at;
  at.front = true;
  at.textX = x1 - 5;
  at.left = x0;
  at.right = x1;
  at.footX = v.pageNumberLeft ? x1 : x2;
  at.footRightAligned = !v.pageNumberLeft;
  AddFoldStrip(f, v, pageNumber, at);
  return f;
}

PageFrame BookBackFrame(const BookFrameValues& v, const QString& pageNumber) {
  const BookFrameStyle& s = v.style;
  PageFrame f;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.backMargin, xr = x0 + v.geometry.frameWidth + 20, xi = xr - 30;
  const int reach = xr + kFoldStripPastFrame;
  f.Add(kOuterLeftLine, Thick(v, x0, t - 71, x0, b));
  f.Add(kInnerLeftLine, Thin(v, x0 + 8, t - 63, x0 + 8, b - 8));
  f.Add(kFoldLine, Thick(v, xi, t - 61, xi, b - 10));
  f.Add(kInnerFoldLine, Thin(v, xi - 8, t - 63, xi - 8, b - 8));
  f.Add(kTopOuterRule, Thick(v, x0, t - 71, reach, t - 71));
  if (s.backOuterRulesFirst) f.Add(kBottomOuterRule, Thick(v, x0, b, reach, b));
  f.Add(kTopInnerRule, Thin(v, x0 + 8, t - 63, reach, t - 63));
  if (s.headerRule) f.Add(kHeaderRule, Thin(v, x0 + 8, t - 15, xi - 8, t - 15));
  if (!s.backOuterRulesFirst) f.Add(kBottomOuterRule, Thick(v, x0, b, reach, b));
  f.Add(kBottomInnerRule, Thin(v, x0 + 8, b - 8, reach, b - 8));
  FrameText address = Address(v, x0 - 5);
  address.glyphsBack = 1;
  address.measureSize = v.addressGlyph;
  f.Add(kAddress, address);
  StripPlace at;
  at.front = false;
  at.textX = xi + 5;
  at.left = xi;
  at.right = reach;
  at.footX = v.pageNumberLeft ? xi : x0;
  at.footRightAligned = v.pageNumberLeft;
  AddFoldStrip(f, v, pageNumber, at);
  return f;
}
