/*
 * Composes the title page of a five-generation lineage block as a PageFrame, a list of named
 * lines, fills and texts in points. The page is measured from the front margin on both sides, and
 * the `front` flag mirrors it: the fold strip lies at the left or the right, and the inner rule on
 * the opposite side. Heights come from two separate divisions of the frame, one for the band rules
 * and one for the texts and the fish tail. SuLineageTitleRange makes the generation heading that a
 * caller can pass in as `generationRange`.
 */
#include "styles/su/SuLineageTitleFrames.h"

#include "booktext/BookText.h"
#include "booktext/FormGenerations.h"
#include "styles/su/SuFrameElements.h"

using namespace frame_element;

namespace {

// The frame's bottom and width are fixed here, so the form's own frameBottom and frameWidth have
// no effect on this page.
constexpr int kBottom = 750;
constexpr int kWidth = 500;

FrameLine Stroke(int width, int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width}; }

FrameText TitleColumn(const QString& text, int x, int y, int size) {
  FrameText t = book_frame::FoldText(text, x, y, size, QString());
  t.h = size;
  return t;
}

}  // namespace

QString SuLineageTitleRange(const CBookText& words, int generation) {
  // Both ends are included, so four is added for a block of five: generation 6 gives the numerals
  // for 6 and 10.
  return QStringLiteral(" %1世 至 %2 世 ").arg(words.FormatNumeralCompact(generation), words.FormatNumeralCompact(GenerationPlus(generation, 4)));
}

PageFrame SuLineageTitleFrame(const SuFrameValues& v, bool front, const QString& lineageName,
                              const QString& generationRange) {
  PageFrame f;
  const int l = v.geometry.frontMargin, t = v.geometry.topMargin, b = kBottom, r = l + kWidth;
  const int out = v.lineOut, in = v.lineInter;
  const int size = v.addressGlyph + 50;
  // Four rules cut the space between the inner top and bottom rules into five bands. With t = 100
  // the step is (745 - 105) / 5 = 128 and the rules fall at 233, 361, 489 and 617.
  const int ruleStep = ((b - 5) - (t + 5)) / 5;
  // Text rows have their own step, not that of the band rules. With t = 100 it is (750 - 150) / 5
  // = 120, which puts row(1) at 245, row(2) at 365 and row(4) at 605.
  const int rowStep = (b - (t + 50)) / 5;
  auto row = [&](int k) { return t + 25 + k * rowStep; };
  // The headings of the values are in the book's script already.
  auto script = [&](const QString& text) { return v.fan ? SuFrameValues::Script(text) : text; };
  // The strip's inner edge and the band rules' ends: the strip lies at the
  // left of a front page and at the right of a back page.
  const int strip = front ? l : r - 30;
  // The band rules stop at the fold line on one side and at the inner rule on the other, which
  // keeps them out of the strip that holds the titles.
  const int bandLeft = front ? l + 30 : l + 5;
  const int bandRight = front ? r - 5 : r - 30;

  f.Add(kOuterLeftLine, Stroke(out, l, t, l, b));
  if (front) {
    f.Add(kFoldLine, Stroke(in, l + 30, t, l + 30, b));
    f.Add(kInnerRightLine, Stroke(in, r - 5, t + 5, r - 5, b - 5));
  } else {
    f.Add(kInnerLeftLine, Stroke(in, l + 5, t + 5, l + 5, b - 5));
    f.Add(kFoldLine, Stroke(in, r - 30, t, r - 30, b));
  }
  f.Add(kOuterRightLine, Stroke(out, r, t, r, b));
  FrameText title;
  title.form = FrameText::Form::Line;
  title.text = script(lineageName + QStringLiteral("世系"));
  title.x = l;
  title.y = t - 18;
  title.w = title.h = 10;
  f.Add(kTitleLine, title);
  f.Add(kTopOuterRule, Stroke(out, l, t, r, t));
  f.Add(kTopInnerRule, Stroke(in, bandLeft, t + 5, bandRight, t + 5));
  f.Add(kBottomOuterRule, Stroke(out, l, b, r, b));
  f.Add(kBottomInnerRule, Stroke(in, bandLeft, b - 5, bandRight, b - 5));
  for (int k = 1; k <= 4; ++k)
    f.Add(Numbered(kBandRule, k),
          Stroke(in, bandLeft, t + 5 + k * ruleStep, bandRight, t + 5 + k * ruleStep));

  FrameText address = TitleColumn(v.address, front ? l + 510 : l - 5, row(1), size);
  if (!front) {
    // Left of the frame: its right edge 5 points from the outer left line.
    address.glyphsBack = 1;
    address.measureSize = v.addressGlyph;
  }
  f.Add(kAddress, address);
  f.Add(kBookTitle, TitleColumn(v.bookTitle, strip + 5, t + 55, size));
  const int y2 = row(2), y4 = row(4);
  // The tail is 25 points deep at the fold line and 15 at the frame's outer line, so the corner
  // order differs between the two sides.
  const std::array<POINT, 4> tail = front ? std::array<POINT, 4>{POINT{l, y2}, {l + 30, y2}, {l + 30, y2 + 25}, {l, y2 + 15}}
                                          : std::array<POINT, 4>{POINT{r - 30, y2}, {r, y2}, {r, y2 + 15}, {r - 30, y2 + 25}};
  f.Add(kFishTail, FrameFill{{tail.begin(), tail.end()}});
  // The white stroke lies 3 points inside the black fill and has to follow it in the frame, or the
  // fill would cover it.
  f.Add(kFishTailStroke,
        book_frame::WhiteStroke(strip + 1, y2 + 3, front ? l + 29 : r - 3, y2 + 3));
  f.Add(kGenerationRange, TitleColumn(generationRange, strip + 5, y2 + 30, size));
  f.Add(Numbered(kHallRule, 1), Stroke(in, strip + 1, y4, strip + 29, y4));
  f.Add(Numbered(kHallRule, 2), Stroke(in, strip + 1, y4 + 5, strip + 29, y4 + 5));
  f.Add(kHallName, TitleColumn(v.hallName, strip + 5, y4 + 15, size));
  return f;
}
