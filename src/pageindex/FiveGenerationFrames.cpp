#include "pageindex/FiveGenerationFrames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "booktext/FormGenerations.h"
#include "platform/MarkupData.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"

using namespace frame_element;

namespace {

constexpr int kFiveGenLeft = 35;
constexpr int kFiveGenTop = 75;
constexpr int kFiveGenBottom = 750;

FrameLine FiveGenRule(int x1, int y1, int x2, int y2, int width) {
  return FrameLine{POINT{x1, y1}, POINT{x2, y2}, FrameLine::Stroke::Pen, width, QColor(0, 0, 0)};
}

// A column of one heading or label: the user's text (the genealogy, hall
// name, address and date typed), never print markup.
FrameText FiveGenColumn(const QString& text, int x, int y, int step, int count, int size) {
  FrameText t;
  t.form = FrameText::Form::Vertical;
  t.text = EscapeMarkupData(text);
  t.x = x;
  t.y = y;
  t.step = step;
  t.count = count;
  t.w = FiveGenerationGlyphWidth(size);
  t.h = size;
  return t;
}

// A heading's column between `top` and `limit`, its glyphs no wider than
// `width` points: at `size`, or at the largest size that keeps it there, no
// smaller than the legible size (a heading that still runs past its place
// is left out rather than set over the rule or the next heading).
FrameText FiveGenHeading(const QString& text, int x, int top, int limit, int size,
                         double width = std::numeric_limits<double>::max()) {
  const auto glyphs = static_cast<int>(text.toUcs4().size());
  const double room = limit - top;
  size = FiveGenerationFittedSize(glyphs, size, room, width);
  const bool fits = FiveGenerationColumnLength(glyphs, size) <= room && FiveGenerationGlyphPoints(size) <= width;
  return FiveGenColumn(fits ? text : QString(), x, top, 15, 100, size);
}

// A generation label in its box: centred across it, at the given top unless
// the label would run out at the foot; a label too long for the box at
// `size` gets the largest glyphs that fit it (the box keeps a margin of
// 2 points at both ends).
FrameText FiveGenBoxLabel(const QString& label, const RECT& box, int y, int size) {
  constexpr int kMargin = 2;
  const int glyphs = static_cast<int>(label.size());
  const double room = box.bottom - box.top - 2 * kMargin;
  while (size > 1 && FiveGenerationColumnLength(glyphs, size) > room) --size;
  const int length = static_cast<int>(std::ceil(FiveGenerationColumnLength(glyphs, size)));
  const int top = std::max(box.top + kMargin, std::min(y, box.bottom - kMargin - length));
  FrameText t = FiveGenColumn(label, box.left, top, 15, 12, size);
  t.x = box.left + static_cast<int>(std::lround((box.right - box.left - FiveGenerationGlyphPoints(size)) / 2));
  return t;
}

}  // namespace

QString FiveGenerationLabel(int generation) {
  const QString numeral =
      generation >= 1 && generation <= 216 ? GenealogyData::GenerationToNumeral(QString::number(generation)) : QString();
  return QStringLiteral("第 %1 世").arg(numeral);
}

int FiveGenerationGlyphWidth(int size) { return size * 2 / 3; }

// A full-width glyph is twice its width argument wide (device units).
double FiveGenerationGlyphPoints(int size) {
  return 2.0 * FiveGenerationGlyphWidth(size) * 72 / CPrintRX::kPrinterResolution;
}

int FiveGenerationFittedSize(int glyphs, int size, double length, double width) {
  const int legible = static_cast<int>(std::ceil(kMinLegibleTextPoints * CPrintRX::kPrinterResolution / 72.0));
  while (size > legible && (FiveGenerationColumnLength(glyphs, size) > length || FiveGenerationGlyphPoints(size) > width))
    --size;
  return size;
}

double FiveGenerationColumnLength(int glyphs, int size) {
  return glyphs * 1.5 * size * 72 / CPrintRX::kPrinterResolution;
}

int FiveGenerationBodyGlyph(int bodySize) { return bodySize + 30; }

int FiveGenerationTitleGlyph(int titleSize) { return titleSize + 50; }

QString FiveGenerationSizeRefusal(const FiveGenerationHeadings& h) {
  const auto points = [](int glyph) { return double(glyph) * 72 / CPrintRX::kPrinterResolution; };
  if (PointsBelowLegibleSize(points(FiveGenerationTitleGlyph(h.titleSize)))) return LayoutRefusalOf(QStringLiteral("标题大小"));
  if (PointsBelowLegibleSize(points(FiveGenerationBodyGlyph(h.bodySize)))) return LayoutRefusalOf(QStringLiteral("正文大小"));
  return {};
}

PageFrame FiveGenerationPrintedFrame(bool oddPage, int firstGeneration, const FiveGenerationHeadings& h) {
  constexpr int xL = kFiveGenLeft, xR = kFiveGenLeft + 500, top = kFiveGenTop, bottom = kFiveGenBottom;
  constexpr int thick = 15, thin = 5;
  PageFrame f;
  f.Add(kFiveGenLeftRule, FiveGenRule(xL, top, xL, bottom, thick));
  f.Add(kFiveGenRightRule, FiveGenRule(xR, top, xR, bottom, thick));
  f.Add(kFiveGenTopRule, FiveGenRule(xL, top, xR, top, thick));
  f.Add(kFiveGenBottomRule, FiveGenRule(xL, bottom, xR, bottom, thick));
  const int foldEdge = oddPage ? xR - 30 : xL + 30;
  const int inner = oddPage ? xL + 5 : xR - 5;
  const int innerFrom = oddPage ? xL + 5 : xL + 30, innerTo = oddPage ? xR - 30 : xR - 5;
  f.Add(kFiveGenFoldEdge, FiveGenRule(foldEdge, top, foldEdge, bottom, thin));
  f.Add(kFiveGenInnerSide, FiveGenRule(inner, top + 5, inner, bottom - 5, thin));
  f.Add(kFiveGenInnerTop, FiveGenRule(innerFrom, top + 5, innerTo, top + 5, thin));
  f.Add(kFiveGenInnerBottom, FiveGenRule(innerFrom, bottom - 5, innerTo, bottom - 5, thin));

  const int bandBase = top + 50, bandHeight = (bottom - bandBase) / 5;
  const int boxX = oddPage ? xR - 55 : xR - 30;
  f.Add(kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  for (int b = 0; b < 5; ++b) {
    const int y = bandBase + b * bandHeight - 25;
    const RECT box{boxX, y, boxX + 20, y + 110};
    f.Add(Numbered(kLabelBox, b + 1), FrameBox{box, FrameBox::Form::RoundFilled, 100, 1});
    f.Add(Numbered(kLabel, b + 1),
          FiveGenBoxLabel(FiveGenerationLabel(GenerationPlus(firstGeneration, b)), box, y + 28, h.bodySize + 50));
  }
  f.Add(kFiveGenHeadingColour, FrameTextColour{QColor(0, 0, 0)});
  const int headSize = FiveGenerationTitleGlyph(h.titleSize);
  FrameText address = FiveGenHeading(h.address, oddPage ? xL - 5 : xR + 5, 225, bottom, headSize);
  if (oddPage) {
    // Its right edge 5 points left of the border: measured at the glyphs'
    // own width, not the bare title size, which would set them on the rule.
    address.glyphsBack = 1;
    address.measureSize = address.w;
  }
  f.Add(kAddress, address);
  const int c = oddPage ? xR - 30 : xL;
  // The strip's headings keep to their places: the genealogy's name above
  // the fish tail, the volume word and the date above the fold lines, the
  // hall name above the inner foot rule.
  constexpr int kFishTailTop = 350, kFoldLines = 600, kHallTop = 615;
  f.Add(kFiveGenGenealogyName, FiveGenHeading(h.genealogy, c + 5, 130, kFishTailTop, headSize));
  f.Add(kVolume, FiveGenColumn(QStringLiteral(" 卷之 "), c + 5, 380, 15, 100, headSize));
  // The date stands below the volume word's glyphs (" 卷之 ": its first
  // three advances), where large title glyphs would otherwise reach it.
  const int dateTop = std::max(420, 380 + static_cast<int>(std::ceil(FiveGenerationColumnLength(3, headSize))));
  f.Add(kDate, FiveGenHeading(h.date, c + 5, dateTop, kFoldLines, headSize));
  f.Add(kHallName, FiveGenHeading(h.hallName, c + 5, kHallTop, bottom - 5, headSize));
  if (oddPage)
    f.Add(kFiveGenFishTail, FrameFill{{POINT{505, 350}, POINT{535, 350}, POINT{535, 365}, POINT{505, 375}}});
  else
    f.Add(kFiveGenFishTail, FrameFill{{POINT{35, 350}, POINT{65, 350}, POINT{65, 375}, POINT{35, 365}}});
  f.Add(kFiveGenFishTailStroke,
        FrameLine{POINT{oddPage ? 506 : 36, 353}, POINT{oddPage ? 532 : 64, 353}, FrameLine::Stroke::White, 10});
  for (const int y : {600, 605})
    f.Add(Numbered(kFiveGenFoldLine, y), FiveGenRule(c + 1, y, c + 29, y, thin));
  return f;
}

int FiveGenerationPreviewGlyph(int windowPixels, int windowDpi) {
  return windowDpi > 0 ? windowPixels * 600 / windowDpi : windowPixels;
}

PageFrame FiveGenerationPreviewFrame(int firstGeneration, const FiveGenerationHeadings& h, int windowDpi) {
  constexpr int x0 = kFiveGenLeft - 25, x1 = x0 + 30, x2 = x1 + 320;
  constexpr int top = kFiveGenTop - 50, bottom = 420;
  PageFrame f;
  f.Add(kFiveGenOuter, FrameBox{RECT{x0, top, x2, bottom}, FrameBox::Form::Outline, 100, 3});
  f.Add(kFiveGenInner, FrameBox{RECT{x0 + 5, top + 5, x2 - 5, bottom - 5}, FrameBox::Form::Outline, 100, 1});
  f.Add(kFiveGenFoldEdge, FiveGenRule(x1, top + 5, x1, bottom - 5, 1));
  for (const int dy : {315, 318, 321})
    f.Add(Numbered(kFiveGenFoldLine, dy), FiveGenRule(x0 + 6, top + dy, x1 - 1, top + dy, 3));
  const int bandHeight = (bottom - top) / 5, inset = (bandHeight - 55) / 2;
  f.Add(kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  for (int b = 0; b < 5; ++b) {
    const int y = top + inset + b * bandHeight;
    const RECT box{x2 - 30, y, x2 - 10, y + 50};
    f.Add(Numbered(kLabelBox, b + 1), FrameBox{box, FrameBox::Form::RoundFilled, 10, 1});
    f.Add(Numbered(kLabel, b + 1), FiveGenBoxLabel(FiveGenerationLabel(GenerationPlus(firstGeneration, b)), box, y + 2,
                                                                 FiveGenerationPreviewGlyph(10, windowDpi)));
  }
  f.Add(kFiveGenHeadingColour, FrameTextColour{QColor(0, 0, 0)});
  f.Add(kFiveGenGenealogyName,
        FiveGenColumn(h.genealogy, x0 + 5, top + 50, 15, 100, FiveGenerationPreviewGlyph(12, windowDpi)));
  return f;
}

PageFrame FiveGenerationLineageFrame(int firstGeneration, const FiveGenerationHeadings& h) {
  constexpr int top = kFiveGenTop, bottom = kFiveGenBottom, thick = 15, thin = 5;
  PageFrame f;
  f.Add(kFiveGenOuter, FrameBox{RECT{35, top, 535, bottom}, FrameBox::Form::Outline, 100, thick});
  f.Add(kFiveGenInner, FrameBox{RECT{40, top + 5, 530, bottom - 5}, FrameBox::Form::Outline, 100, thin});
  f.Add(kFiveGenFoldEdge, FiveGenRule(65, top + 5, 65, bottom - 5, thin));
  for (const int dy : {415, 418, 421})
    f.Add(Numbered(kFiveGenFoldLine, dy), FiveGenRule(41, top + dy, 64, top + dy, thick));
  const int bandBase = top + 20, bandHeight = (bottom - bandBase) / 5, inset = (bandHeight - 80) / 2;
  f.Add(kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  for (int b = 0; b < 5; ++b) {
    const int y = bandBase + inset + b * bandHeight;
    const RECT box{505, y, 525, y + 80};
    f.Add(Numbered(kLabelBox, b + 1), FrameBox{box, FrameBox::Form::RoundFilled, 100, 1});
    f.Add(Numbered(kLabel, b + 1),
          FiveGenBoxLabel(FiveGenerationLabel(GenerationPlus(firstGeneration, b)), box, y + 18, h.bodySize + 50));
  }
  f.Add(kFiveGenHeadingColour, FrameTextColour{QColor(0, 0, 0)});
  // The genealogy's name keeps to the fold column, above its three lines.
  f.Add(kFiveGenGenealogyName, FiveGenHeading(h.genealogy, kFiveGenerationFoldTextX, 175, top + 415 - 2,
                                               h.bodySize + 50, kFiveGenerationFoldTextRoom));
  return f;
}
