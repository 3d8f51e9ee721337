#include "styles/ou/OuFrames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "styles/ou/OuFrameParts.h"
#include "print/GlyphWalk.h"

using namespace book_frame;
using namespace frame_element;
using ou_frame::LowerForPdf;
using ou_frame::TitleBelowTopRules;

namespace {

enum class OuKind { Classic, Customer, Picture };

// The border of a page: where its rules run. `fold` is the open end of the
// horizontal rules (left on a front page, right on a back page), `edge` the
// closed side's x (E on a front page, M on a back page).
struct BorderPlace {
  bool front = true;
  int fold = 0;
  int edge = 0;
  int stripRule = 0;       // the thick fold-strip rule
  int innerStripRule = 0;  // its inner rule
  int innerEdge = 0;       // the closed side's inner rule
  int bandLeft = 0;
  int bandRight = 0;
};

BorderPlace BorderOf(const OuFrameValues& v, bool front, OuKind kind) {
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = v.FarEdge(front);
  const int foldReach = kind == OuKind::Classic ? kFoldStripPastFrame : kind == OuKind::Customer ? 15 : 0;
  BorderPlace b;
  b.front = front;
  if (front) {
    b.fold = m - foldReach;
    b.edge = e;
    b.stripRule = m + 30;
    b.innerStripRule = m + 38;
    b.innerEdge = e - 8;
    b.bandLeft = m + 38;
    b.bandRight = e - 8;
  } else {
    b.fold = e + foldReach;
    b.edge = m;
    b.stripRule = e - 30;
    b.innerStripRule = e - 38;
    b.innerEdge = m + 8;
    b.bandLeft = m + 8;
    b.bandRight = e - 38;
  }
  return b;
}

// A horizontal rule drawn from left to right, whichever side the fold is.
FrameLine Across(FrameLine l) {
  if (l.from.x > l.to.x) std::swap(l.from, l.to);
  return l;
}

void AddBandRules(PageFrame& f, const OuFrameValues& v, const BorderPlace& b, int nameBandY) {
  f.Add(kTopBandRule, Thin(v, b.bandLeft, v.topBandY, b.bandRight, v.topBandY));
  f.Add(kNameBandRule, Thin(v, b.bandLeft, nameBandY, b.bandRight, nameBandY));
}

// The printer border: the fold-strip rules, the closed side, the top rules,
// the band rules, the bottom rules.
PageFrame PrinterBorder(const OuFrameValues& v, bool front, OuKind kind) {
  const BorderPlace b = BorderOf(v, front, kind);
  const int t = v.geometry.topMargin, bottom = v.geometry.frameBottom;
  PageFrame f;
  f.Add(kFoldLine, Thick(v, b.stripRule, t - 61, b.stripRule, bottom - 10));
  f.Add(kInnerFoldLine, Thin(v, b.innerStripRule, t - 63, b.innerStripRule, bottom - 8));
  const FrameElementName& innerSide = front ? kInnerRightLine : kInnerLeftLine;
  const FrameElementName& outerSide = front ? kOuterRightLine : kOuterLeftLine;
  f.Add(innerSide, Thin(v, b.innerEdge, t - 63, b.innerEdge, bottom - 8));
  // The front pages of the customer and picture frames close with a pen
  // line of the outer width; every other closed side is a thick rule. A
  // PDF page draws every pen line 1 point wide: there the side stays a
  // thick rule, as wide as on paper.
  FrameLine side = Thick(v, b.edge, t - 71, b.edge, bottom);
  if (front && kind != OuKind::Classic && !v.pdf) side.stroke = FrameLine::Stroke::Pen;
  f.Add(outerSide, side);
  f.Add(kTopOuterRule, Across(Thick(v, b.fold, t - 71, b.edge, t - 71)));
  f.Add(kTopInnerRule, Across(Thin(v, b.fold, t - 63, b.innerEdge, t - 63)));
  if (kind == OuKind::Classic) AddBandRules(f, v, b, t + v.nameBandDepth);
  if (kind == OuKind::Customer) AddBandRules(f, v, b, t + 50);
  f.Add(kBottomOuterRule, Across(Thick(v, b.fold, bottom, b.edge, bottom)));
  f.Add(kBottomInnerRule, Across(Thin(v, b.fold, bottom - 8, b.innerEdge, bottom - 8)));
  return f;
}

// The classic PDF border: two open polylines from the fold round the
// closed side, the band rules, then the fold-strip rules. The name band
// stands where it stands on paper, under the name row.
PageFrame PdfClassicBorder(const OuFrameValues& v, bool front) {
  const BorderPlace b = BorderOf(v, front, OuKind::Classic);
  const int t = v.geometry.topMargin, bottom = v.geometry.frameBottom;
  PageFrame f;
  f.Add(kOuterFrame, FramePolyline{{{b.fold, t - 71}, {b.edge, t - 71}, {b.edge, bottom}, {b.fold, bottom}}, 20});
  f.Add(kInnerFrame, FramePolyline{{{b.fold, t - 63},
                                    {b.innerEdge, t - 63},
                                    {b.innerEdge, bottom - 8},
                                    {b.fold, bottom - 8}},
                                   10});
  AddBandRules(f, v, b, t + v.nameBandDepth);
  f.Add(kFoldLine, FrameLine{{b.stripRule, t - 63}, {b.stripRule, bottom - 8}, FrameLine::Stroke::Thick, 20});
  f.Add(kInnerFoldLine, Thin(v, b.innerStripRule, t - 63, b.innerStripRule, bottom - 8));
  return f;
}

// The side of each kind's fish tails that the fold texts meet: the classic
// tail 28 points deep at the strip rule and 15 at the fold 55 points off,
// the customer triangle 55 deep across its 45 points, the picture tail
// the classic depths across 30.
ou_frame::TailSlant SlantOf(OuKind kind) {
  switch (kind) {
    case OuKind::Customer: return {55, 0, 45};
    case OuKind::Picture: return {28, 15, 30};
    case OuKind::Classic: break;
  }
  return {28, 15, 55};
}

// The fold strip of the shared base frame, with the page's generation-and-
// date column in the date's place, behind `border`. The volume and the
// date under it begin below the kind's upper fish tail (the customer's
// deeper tail 50 points down) and end above its lower one, as does a page
// number going up the strip. The strip is fitted for the headings the page
// prints, reckoning the other side's column `otherDate` too: its pieces
// moved, else its texts set smaller; what it still cannot hold is left out
// (the book name cut at a whole glyph) and reported by the heading's own
// field.
BookFrameValues FittedStrip(const OuFrameValues& v, OuKind kind, const QString& date, const QString& otherDate,
                            const QString& pageNumber) {
  BookFrameValues b = v;
  const ou_frame::TailSlant slant = SlantOf(kind);
  b.style.lowerTailDepth = slant.deep;
  b.style.lowerTailNumberRaise = slant.deep + 8;
  // The picture frame's title stands 23 points lower, under the upper
  // picture: the strip is fitted for it there.
  if (kind == OuKind::Picture) b.bookNameOffset += 23;
  b.frontDate = date;
  b.backDate = otherDate.isEmpty() ? date : otherDate;
  BookFrameValues fitted = ou_frame::FittedStrip(b, v, slant, kind == OuKind::Customer ? 50 : 25, pageNumber);
  fitted.frontDate = fitted.backDate = date;
  return fitted;
}

PageFrame WithStrip(const BookFrameValues& b, const OuFramePage& page, const PageFrame& border) {
  PageFrame base = page.front ? BookFrontFrame(b, page.pageNumber) : BookBackFrame(b, page.pageNumber);
  // The base frame's own rules come before the address; the page's border
  // takes their place.
  std::vector<FrameElementName> rules;
  for (const FrameElement& e : base.Elements()) {
    if (e.name == kAddress) break;
    rules.push_back(e.name);
  }
  for (const FrameElementName& name : rules) base.Remove(name);
  base.InsertBefore(kAddress, border);
  return base;
}

// A fish tail in place of the base frame's (ou_frame::FishTail).
void SetTail(PageFrame& f, const FrameElementName& tail, std::array<POINT, 4> quad, FrameLine stroke1, FrameLine stroke2,
             bool pdfWhite) {
  const QStringList names = f.Names();
  const qsizetype at = names.indexOf(FishTailStroke(tail, 2).Text());
  if (at < 0) return;
  const FrameElementName next = at + 1 < names.size() ? FrameElementName(names.at(at + 1)) : FrameElementName();
  for (const FrameElementName& name : {tail, FishTailStroke(tail, 1), FishTailStroke(tail, 2)}) f.Remove(name);
  f.InsertBefore(next, ou_frame::FishTail(tail, quad, stroke1, stroke2, pdfWhite));
}

// The printer's text colour goes back to black before the texts.
void AddBlackText(PageFrame& f) { f.InsertBefore(kAddress, kTextColour, FrameTextColour{QColor(0, 0, 0)}); }

FrameText* TextOf(PageFrame& f, const FrameElementName& name) { return f.Get<FrameText>(name); }

// The classic fish tails: a quadrilateral tapering towards the fold, the
// lower one pointing up.
void ClassicTails(PageFrame& f, const OuFrameValues& v, bool front, bool pdfWhite, FoldPlaces places) {
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = v.FarEdge(front);
  const int g = places.fishTailY, h = places.hallNameY;
  if (front) {
    SetTail(f, kUpperFishTail, {POINT{m - 25, g}, {m + 30, g}, {m + 30, g + 28}, {m - 25, g + 15}},
            WhiteStroke(m - 27, g + 3, m + 29, g + 3), WhiteStroke(m - 25, g + 12, m + 29, g + 24), pdfWhite);
    SetTail(f, kLowerFishTail, {POINT{m - 25, h}, {m + 30, h}, {m + 30, h - 28}, {m - 25, h - 15}},
            WhiteStroke(m - 27, h - 3, m + 29, h - 3), WhiteStroke(m - 25, h - 12, m + 29, h - 24), pdfWhite);
  } else {
    SetTail(f, kUpperFishTail, {POINT{e - 30, g}, {e + 25, g}, {e + 25, g + 15}, {e - 30, g + 28}},
            WhiteStroke(e - 29, g + 3, e + 27, g + 3), WhiteStroke(e - 29, g + 24, e + 25, g + 12), pdfWhite);
    SetTail(f, kLowerFishTail, {POINT{e - 30, h}, {e + 25, h}, {e + 25, h - 15}, {e - 30, h - 28}},
            WhiteStroke(e - 29, h - 3, e + 25, h - 3), WhiteStroke(e - 29, h - 24, e + 25, h - 12), pdfWhite);
  }
}

PageFrame ClassicFrame(const OuFrameValues& v, const OuFramePage& page) {
  const bool front = page.front;
  const BookFrameValues strip = FittedStrip(v, OuKind::Classic, page.generationDate, page.otherSideDate, page.pageNumber);
  if (!v.pdf) {
    PageFrame f = WithStrip(strip, page, PrinterBorder(v, front, OuKind::Classic));
    AddBlackText(f);
    return f;
  }
  PageFrame f = WithStrip(strip, page, PdfClassicBorder(v, front));
  ClassicTails(f, v, front, true, {strip.fishTailY, strip.hallNameY});
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin;
  // With the page number at the foot the front page's date column stands
  // against the fold.
  if (front && !v.chineseDigits) {
    if (FrameText* date = TextOf(f, kDate)) {
      date->x = m - 15;
      date->glyphsBack = 0;
    }
  }
  LowerForPdf(f, {kBookTitle, kVolume, kDate});
  TitleBelowTopRules(f, v);
  // The hall name goes 25 points lower, clear of the lower fish tail, and
  // on a front page ends at the margin; its cut-off allows for the glyph
  // it hangs above its y.
  if (FrameText* hall = TextOf(f, kHallName)) {
    hall->y = strip.hallNameY + 25;
    if (hall->limitY > 0) {
      hall->limitY += PdfCellAscent(hall->w);
      // A hall name the lowered place would cut stays high enough to end on the foot.
      hall->y = std::min(hall->y, hall->limitY - int(GlyphCount(hall->text)) * FoldGlyphAdvance(v, hall->w));
    }
    if (front) hall->x = m;
  }
  return f;
}

// The customer fish tails: triangles the whole strip wide, 55 points deep.
void CustomerTails(PageFrame& f, const OuFrameValues& v, bool front, FoldPlaces places) {
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = v.FarEdge(front);
  const int g = places.fishTailY, h = places.hallNameY;
  if (front) {
    SetTail(f, kUpperFishTail, {POINT{m - 15, g}, {m + 30, g}, {m + 30, g + 55}, {m - 15, g}},
            WhiteStroke(m - 9, g + 3, m + 28, g + 3), WhiteStroke(m - 9, g + 3, m + 28, g + 48), v.pdf);
    SetTail(f, kLowerFishTail, {POINT{m - 15, h}, {m + 30, h}, {m + 30, h - 55}, {m - 15, h}},
            WhiteStroke(m - 9, h - 3, m + 28, h - 3), WhiteStroke(m - 9, h - 3, m + 28, h - 48), v.pdf);
  } else {
    SetTail(f, kUpperFishTail, {POINT{e - 30, g}, {e + 15, g}, {e + 15, g}, {e - 30, g + 55}},
            WhiteStroke(e - 28, g + 3, e + 9, g + 3), WhiteStroke(e - 28, g + 48, e + 9, g + 3), v.pdf);
    SetTail(f, kLowerFishTail, {POINT{e - 30, h}, {e + 15, h}, {e + 15, h}, {e - 30, h - 55}},
            WhiteStroke(e - 28, h - 3, e + 9, h - 3), WhiteStroke(e - 28, h - 48, e + 9, h - 3), v.pdf);
  }
}

PageFrame CustomerFrame(const OuFrameValues& v, const OuFramePage& page) {
  const BookFrameValues strip =
      FittedStrip(v, OuKind::Customer, page.generationDate, page.otherSideDate, page.pageNumber);
  PageFrame f = WithStrip(strip, page, PrinterBorder(v, page.front, OuKind::Customer));
  if (!v.pdf) AddBlackText(f);
  // On a PDF page too the strokes stay white: switched to white around them.
  CustomerTails(f, v, page.front, {strip.fishTailY, strip.hallNameY});
  if (v.pdf) {
    LowerForPdf(f, {kBookTitle, kVolume, kDate, kHallName});
    TitleBelowTopRules(f, v);
  }
  return f;
}

// The picture fish tails: the strip's width, from the fold.
void PictureTails(PageFrame& f, const OuFrameValues& v, bool front, FoldPlaces places) {
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = v.FarEdge(front);
  const int g = places.fishTailY, h = places.hallNameY;
  if (front) {
    SetTail(f, kUpperFishTail, {POINT{m, g}, {m + 30, g}, {m + 30, g + 28}, {m, g + 15}},
            WhiteStroke(m - 1, g + 3, m + 29, g + 3), WhiteStroke(m - 1, g + 12, m + 29, g + 24), v.pdf);
    SetTail(f, kLowerFishTail, {POINT{m, h}, {m + 30, h}, {m + 30, h - 28}, {m, h - 15}},
            WhiteStroke(m - 2, h - 3, m + 29, h - 3), WhiteStroke(m - 2, h - 12, m + 29, h - 24), v.pdf);
  } else {
    SetTail(f, kUpperFishTail, {POINT{e - 30, g}, {e, g}, {e, g + 15}, {e - 30, g + 28}},
            WhiteStroke(e - 29, g + 3, e, g + 3), WhiteStroke(e - 29, g + 24, e, g + 12), v.pdf);
    SetTail(f, kLowerFishTail, {POINT{e - 30, h}, {e, h}, {e, h - 15}, {e - 30, h - 28}},
            WhiteStroke(e - 29, h - 3, e, h - 3), WhiteStroke(e - 29, h - 24, e, h - 12), v.pdf);
  }
}

PageFrame PictureFrame(const OuFrameValues& v, const OuFramePage& page) {
  const BookFrameValues strip = FittedStrip(v, OuKind::Picture, page.generationDate, page.otherSideDate, page.pageNumber);
  PageFrame f = WithStrip(strip, page, PrinterBorder(v, page.front, OuKind::Picture));
  PictureTails(f, v, page.front, {strip.fishTailY, strip.hallNameY});
  if (v.pdf) {
    LowerForPdf(f, {kBookTitle, kVolume, kDate, kHallName});
    TitleBelowTopRules(f, v);
  }
  return f;
}

OuFramePage Side(OuFramePage page, bool front) {
  page.front = front;
  return page;
}

}  // namespace

BookFrameValues OuClassicStripFitted(const OuFrameValues& v, const QString& date, const QString& otherDate,
                                     const QString& pageNumber) {
  return FittedStrip(v, OuKind::Classic, date, otherDate, pageNumber);
}

PageFrame OuClassicFrontFrame(const OuFrameValues& v, const OuFramePage& page) {
  return ClassicFrame(v, Side(page, true));
}

PageFrame OuClassicBackFrame(const OuFrameValues& v, const OuFramePage& page) {
  return ClassicFrame(v, Side(page, false));
}

PageFrame OuCustomerFrontFrame(const OuFrameValues& v, const OuFramePage& page) {
  return CustomerFrame(v, Side(page, true));
}

PageFrame OuCustomerBackFrame(const OuFrameValues& v, const OuFramePage& page) {
  return CustomerFrame(v, Side(page, false));
}

PageFrame OuPictureFrontFrame(const OuFrameValues& v, const OuFramePage& page) {
  return PictureFrame(v, Side(page, true));
}

PageFrame OuPictureBackFrame(const OuFrameValues& v, const OuFramePage& page) {
  return PictureFrame(v, Side(page, false));
}

OuPicturePlaces OuPicturePlacesOf(const OuFrameValues& v, bool front, int dpi) {
  const auto device = [dpi](int points) { return int(double(points) * dpi / 72); };
  const int left = device(front ? v.geometry.frontMargin - 1 : v.FarEdge(false) - 27);
  const int upperTop = device(v.geometry.topMargin - 60), lowerTop = device(v.geometry.frameBottom - 48);
  return {{left, upperTop, left + 228, upperTop + 308}, {left, lowerTop, left + 228, lowerTop + 308}};
}
