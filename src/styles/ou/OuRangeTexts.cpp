#include "styles/ou/OuRangeTexts.h"

#include <algorithm>

#include "pages/BookFrame.h"
#include "print/GlyphWalk.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFrameParts.h"
#include "styles/ou/OuFrames.h"

using namespace frame_element;

QString OuRangeText(const GenealogyData& tree, const PrintConfig& config, const OuFrameValues& v,
                    const OuRangeSpan& span) {
  const QString date = span.front ? v.frontDate : v.backDate;
  if (!v.rangeGenerations || (v.chineseDigits && v.noPageNumber)) return date;
  const QString lead = span.lastPage ? QStringLiteral(" ") : QString();
  const QString last = OuGenerationNumeral(tree, config, span.last) + OuGenerationWord(config);
  if (span.first == span.last) return QStringLiteral("%1%2 %3").arg(lead, last, date);
  return QStringLiteral("%1%2至%3 %4").arg(lead, OuGenerationNumeral(tree, config, span.first), last, date);
}

namespace {

// A smaller share would leave the range text too small to read.
constexpr int kSmallestPercent = 25;

void Resize(FrameText& t, int size, int height) {
  if (t.measureSize == t.w) t.measureSize = size;
  t.w = size;
  t.h = height;
}

// On paper the range text, longer than the date the page's own strip
// placed the lower fish tail for, is set smaller until its glyphs, each a
// printer's whole dots, end by its limit above that tail; past a quarter of
// its size it is cut there.
void FitAboveLimit(FrameText& t, const BookFrameValues& v) {
  const int room = t.limitY - t.y;
  const qsizetype glyphs = GlyphCount(t.text);
  if (room <= 0 || glyphs == 0) return;
  const int size = t.w;
  for (int percent = 100; percent >= kSmallestPercent; percent -= 2) {
    const int w = std::max(1, int(size * percent / 100.0));
    if (glyphs * book_frame::FoldGlyphStep(v, w) <= room) {
      Resize(t, w, int(w * 1.5));
      return;
    }
  }
  const int w = std::max(1, int(size * kSmallestPercent / 100.0));
  Resize(t, w, int(w * 1.5));
}

}  // namespace

PageFrame OuRangeTexts(const OuFrameValues& v, const OuRangePage& page) {
  // Where the page's own strip (the classic one on paper) has its texts,
  // fitted as the page's frame fitted it, for the side's date the range
  // text holds at least, and cut where they would reach the piece below.
  BookFrameValues strip = OuClassicStripFitted(v, page.front ? v.frontDate : v.backDate,
                                               page.front ? v.backDate : v.frontDate, page.pageNumber);
  strip.frontDate = strip.backDate = page.rangeText;
  const PageFrame base = page.front ? BookFrontFrame(strip, page.pageNumber) : BookBackFrame(strip, page.pageNumber);
  PageFrame f;
  for (const FrameElement& e : base.Elements()) {
    if (e.name != kVolume && e.name != kDate && e.name != kFootPageNumber && e.name != kFoldPageNumber) continue;
    FrameShape shape = e.shape;
    // A PDF page's strip stands otherwise: placed below.
    if (auto* text = std::get_if<FrameText>(&shape); text && v.pdf) text->limitY = 0;
    f.Add(e.name, shape);
  }
  if (!v.pdf) {
    if (FrameText* range = f.Get<FrameText>(kDate)) FitAboveLimit(*range, strip);
  } else {
    // Where the PDF family frame's strip, fitted for this closing page,
    // puts them, at its size; a range text longer than the date the strip
    // reckoned is set smaller to end above the lower fish tail.
    const OuPdfFamilyStrip fold = OuPdfFamilyStripOf(v, true, page.pageNumber);
    const OuFrameValues& s = fold.values;
    if (FrameText* volume = f.Get<FrameText>(kVolume)) {
      Resize(*volume, s.volumeGlyph, int(s.volumeGlyph * 1.5));
      volume->y = fold.volumeY;
    }
    if (FrameText* range = f.Get<FrameText>(kDate)) {
      Resize(*range, s.dateGlyph, int(s.dateGlyph * 1.5));
      range->y = fold.dateY;
      KeepAboveLowerTail(*range, fold);
    }
    if (FrameText* number = f.Get<FrameText>(kFoldPageNumber)) {
      Resize(*number, s.dateGlyph, s.dateGlyph);
      number->y = fold.upwardNumberY;
    }
    ou_frame::LowerForPdf(f, {kVolume, kDate});
  }
  return f;
}
