/*
 * Builds the generation header strip as an ordered series of steps in a PageFrame: text colour,
 * white lines over the row separators, vertical strip lines, label boxes, then black text again.
 * Later steps cover earlier ones, so their order matters. HouseGenerationHeaderColumns and
 * HouseGenerationHeaderColumnsCompact hand over to their Total twin when totalGenerationCheck is
 * set. The caller gets the frame together with the width taken and the x to go on from.
 */
#include "styles/sujp/HouseHeaderColumns.h"

#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "styles/sujp/HouseFrames.h"

using namespace frame_element;
using namespace house_frame;

namespace {

const FrameElementName kStripLine{QStringLiteral("strip line")};
const FrameElementName kStripClear{QStringLiteral("strip clear")};
const FrameElementName kStripColourEnd{QStringLiteral("strip colour end")};

FrameLine StripLine(const HouseFrameValues& v, const HouseSheet& g, int x) {
  return FrameLine{{x, g.yt - 10}, {x, g.yb - 9}, FrameLine::Stroke::Pen, v.lineInter};
}

// White lines across the strip over the row separators of 苏式带世系.
void ClearSeparators(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int left, int right) {
  // Other styles add nothing, so callers need not test the style first.
  if (v.styleChoice != 1) return;
  for (int k = 1; k <= 4; ++k) {
    // The offset of 10 is the one StripLine starts with, so rows are counted from the strip's top:
    // with yt 100 and bandH 120 the lines fall at 210, 330, 450 and 570.
    const int y = g.yt + k * g.bandH - 10;
    f.Add(Numbered(kStripClear, k), FrameLine{{left, y}, {right, y}, FrameLine::Stroke::White, v.lineInter});
  }
}

std::array<QString, 5> StripLabels(const HouseFrameValues& v, int generation) {
  std::array<QString, 5> labels;
  for (int k = 0; k < 5; ++k) labels[size_t(k)] = v.generationLabel ? v.generationLabel(GenerationPlus(generation, k)) : QString();
  return labels;
}

// The total generations: the heading before each label, trimmed first
// (`trimFirst`) or only as a whole.
std::array<QString, 5> TotalLabels(const HouseFrameValues& v, int generation, bool trimFirst) {
  std::array<QString, 5> labels;
  for (int k = 0; k < 5; ++k) {
    // Starting the sum at 0LL makes it 64-bit, so k plus a large totalOffset cannot overflow an
    // int on the way to GenerationPlus.
    const QString l = v.generationLabel ? v.generationLabel(GenerationPlus(generation, 0LL + k + v.totalOffset)) : QString();
    // With heading "H" and label " 12 " trimFirst gives "H12", otherwise "H 12", since the outer
    // trim reaches only the ends.
    labels[size_t(k)] = (v.totalHeading + (trimFirst ? l.trimmed() : l)).trimmed();
  }
  return labels;
}

int TotalGlyph(const HouseFrameValues& v) {
  // Dividing first rounds down: a width of 20 gives 12, not 13.
  return v.totalHeading.isEmpty() ? v.geneFontWidth : (v.geneFontWidth / 3) * 2;
}

// May leave the text colour white, so the caller must follow it with EndColour.
void AddBoxes(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int x, int generation) {
  if (!v.printGene) f.Add(kLabelColour, FrameTextColour{Qt::white});
  AddLabelColumn(f, v, g, x, !v.printGene, kLabelBoxFill, kLabelBox, kLabel, StripLabels(v, generation),
                 v.geneFontWidth);
}

// Added whether or not white was set, so that text after the strip does not inherit white.
void EndColour(PageFrame& f) { f.Add(kStripColourEnd, FrameTextColour{Qt::black}); }

}  // namespace

HouseHeaderStrip HouseGenerationHeaderColumns(const HouseFrameValues& v, int generation) {
  if (v.totalGenerationCheck) return HouseGenerationHeaderColumnsTotal(v, generation);
  const HouseSheet g = HouseSheetOf(v);
  HouseHeaderStrip strip;
  const int r = g.xc - g.f;
  strip.headerWidth = g.s;
  strip.x = r;
  PageFrame& f = strip.frame;
  if (!v.printGene) f.Add(kLabelColour, FrameTextColour{Qt::white});
  // The white lines reach both edges, so they go in before the strip lines; afterwards they would
  // cut gaps into them.
  ClearSeparators(f, v, g, r - g.s, r);
  f.Add(kStripLine, StripLine(v, g, r - g.s));
  f.Add(kStripLine, StripLine(v, g, r));
  // Centres a width of 30 between the lines: with s 40 the boxes begin 5 right of the left one.
  AddLabelColumn(f, v, g, r - g.s + (g.s - 30) / 2, !v.printGene, kLabelBoxFill, kLabelBox, kLabel,
                 StripLabels(v, generation), v.geneFontWidth);
  EndColour(f);
  return strip;
}

HouseHeaderStrip HouseGenerationHeaderColumnsTotal(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  HouseHeaderStrip strip;
  const int r = g.xc - g.f;
  strip.headerWidth = 120;
  strip.x = r;
  PageFrame& f = strip.frame;
  if (!v.printGene) f.Add(kLabelColour, FrameTextColour{Qt::white});
  ClearSeparators(f, v, g, r - 120, r);
  for (int x : {r - 120, r - 60, r}) f.Add(kStripLine, StripLine(v, g, x));
  // The columns are 60 wide whatever g.s is, so each starts (60 - 30) / 2 = 15 right of its left
  // line: r - 105 and r - 45.
  AddLabelColumn(f, v, g, r - 105, !v.printGene, kLabelBoxFill, kLabelBox, kLabel, StripLabels(v, generation),
                 v.geneFontWidth);
  AddLabelColumn(f, v, g, r - 45, !v.printGene, kTotalLabelBoxFill, kTotalLabelBox, kTotalLabel,
                 TotalLabels(v, generation, false), TotalGlyph(v));
  EndColour(f);
  return strip;
}

HouseHeaderStrip HouseGenerationHeaderColumnsCompact(const HouseFrameValues& v, int generation, int x) {
  if (v.totalGenerationCheck) return HouseGenerationHeaderColumnsCompactTotal(v, generation, x);
  const HouseSheet g = HouseSheetOf(v);
  const int s = g.s;
  const int bandRight = g.xc + g.f;
  const int bandLeft = g.xc - g.f;
  HouseHeaderStrip strip;
  strip.headerWidth = s;
  strip.x = x;
  PageFrame& f = strip.frame;
  if (!v.printGene) f.Add(kLabelColour, FrameTextColour{Qt::white});
  int left = x - s;
  int right = x;
  // With xc 500, f 10 and s 40 the band runs from 490 to 510. An x of 555 puts the left edge at
  // 515, so the strip moves to 510..550 and strip.x becomes 530, which less headerWidth is 490,
  // the band's far side. An x of 485 takes the next branch and gives 450..490.
  if (bandRight < x - s && x - s < bandRight + 10) {
    // Just right of the fold band: against it, the band's line its edge.
    left = bandRight;
    right = bandRight + s;
    f.Add(kStripLine, StripLine(v, g, right));
    strip.x = bandLeft + s;
  } else if (bandLeft - 10 < x && x < bandLeft) {
    left = bandLeft - s;
    right = bandLeft;
    f.Add(kStripLine, StripLine(v, g, left));
    strip.x = bandLeft;
  } else {
    f.Add(kStripLine, StripLine(v, g, left));
    f.Add(kStripLine, StripLine(v, g, right));
  }
  // The lines are already in the frame here, so the white lines would cut them; both edges are
  // drawn again on top.
  if (v.styleChoice == 1) {
    ClearSeparators(f, v, g, left, right);
    f.Add(kStripLine, StripLine(v, g, left));
    f.Add(kStripLine, StripLine(v, g, right));
  }
  AddLabelColumn(f, v, g, left + (s - 30) / 2, !v.printGene, kLabelBoxFill, kLabelBox, kLabel,
                 StripLabels(v, generation), v.geneFontWidth);
  EndColour(f);
  return strip;
}

HouseHeaderStrip HouseGenerationHeaderColumnsCompactTotal(const HouseFrameValues& v, int generation, int x) {
  const HouseSheet g = HouseSheetOf(v);
  const int s = g.s;
  HouseHeaderStrip strip;
  strip.headerWidth = 2 * s;
  strip.x = x;
  PageFrame& f = strip.frame;
  if (!v.printGene) f.Add(kLabelColour, FrameTextColour{Qt::white});
  int left = x - 2 * s;
  int right = x;
  bool middle = false;
  // Unlike the single column, the boxes and strip.x stay where x puts them; close to the band only
  // the outer line facing it is left out.
  if (g.xc + g.f < x - 2 * s && x - 2 * s < g.xc + g.f + 10) {
    left = x - s;
    for (int lx : {x - s, x}) f.Add(kStripLine, StripLine(v, g, lx));
  } else if (g.xc - g.f - 10 < x && x < g.xc - g.f) {
    right = x - s;
    for (int lx : {x - 2 * s, x - s}) f.Add(kStripLine, StripLine(v, g, lx));
  } else {
    middle = true;
    for (int lx : {x - 2 * s, x - s, x}) f.Add(kStripLine, StripLine(v, g, lx));
  }
  if (v.styleChoice == 1) {
    ClearSeparators(f, v, g, left, right);
    f.Add(kStripLine, StripLine(v, g, left));
    f.Add(kStripLine, StripLine(v, g, right));
    // In the other two cases x - s is already left or right and has just been redrawn.
    if (middle) f.Add(kStripLine, StripLine(v, g, x - s));
  }
  AddLabelColumn(f, v, g, x - 2 * s + (s - 30) / 2, !v.printGene, kLabelBoxFill, kLabelBox, kLabel,
                 StripLabels(v, generation), v.geneFontWidth);
  // The totals have their own switch here, so the colour is set either way instead of carrying
  // over what printGene chose for the first column.
  f.Add(kTotalColour, FrameTextColour{v.totalSimpleCheck ? Qt::black : Qt::white});
  AddLabelColumn(f, v, g, x - s + (s - 30) / 2, !v.totalSimpleCheck, kTotalLabelBoxFill, kTotalLabelBox,
                 kTotalLabel, TotalLabels(v, generation, true), TotalGlyph(v));
  EndColour(f);
  return strip;
}

HouseHeaderStrip HouseGenerationHeaderColumnsDirect(const HouseFrameValues& v, int generation, int boxX) {
  const HouseSheet g = HouseSheetOf(v);
  HouseHeaderStrip strip;
  strip.headerWidth = -1;
  strip.x = boxX;
  // No strip lines or white lines go in, and totalGenerationCheck is not consulted.
  AddBoxes(strip.frame, v, g, boxX, generation);
  EndColour(strip.frame);
  return strip;
}
