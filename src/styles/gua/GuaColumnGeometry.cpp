#include "styles/gua/GuaColumnGeometry.h"

#include <algorithm>
#include <cmath>

#include "print/PrintRX.h"
#include "styles/gua/GuaLayoutValues.h"

GuaBlockKind GuaBlockKindOf(const GuaLayoutValues& v) {
  if (v.fiveGenerations) return GuaBlockKind::FiveGeneration;
  if (v.generationNames) return GuaBlockKind::NameOnly;
  if (v.simpleFrame) return GuaBlockKind::SimpleFrame;
  return GuaBlockKind::Normal;
}

GuaBlockKind GuaBlockKindFor(const GuaLayoutValues& v, bool pdf) {
  const GuaBlockKind kind = GuaBlockKindOf(v);
  return pdf && kind == GuaBlockKind::SimpleFrame ? GuaBlockKind::Normal : kind;
}

int GuaColumnWidth(GuaBlockKind kind, int w) {
  switch (kind) {
    case GuaBlockKind::Normal: return (w - 20) / 5;
    case GuaBlockKind::SimpleFrame:
    case GuaBlockKind::NameOnly: return (w + 20) / 5;
    case GuaBlockKind::FiveGeneration: return (w + 20) / 6;
  }
  return 0;
}

double GuaNameGlyphPoints(int size) { return 16.0 * size * 72 / CPrintRX::kPrinterResolution; }

GuaColumnGeometry GuaColumns(GuaBlockKind kind, const GuaLayoutValues& v, bool front) {
  GuaColumnGeometry g;
  g.kind = kind;
  g.c = GuaColumnWidth(kind, v.geometry.frameWidth);
  const int margin = front ? v.geometry.frontMargin : v.geometry.backMargin;
  // The frame's outer rules stand 20 points right of its width and on its
  // foot (the simple box's 20 points below it); the full frame's inner
  // rules 8 points inside them, its back page's fold strip taking the last
  // 30; the simple box's inner rules 5 points inside.
  const int outerRight = margin + v.geometry.frameWidth + 20;
  // The normal frame's fold strip takes the front page's first 30 points.
  switch (kind) {
    case GuaBlockKind::Normal:
      g.base = margin + (front ? 45 : 15);
      g.rightRule = front ? outerRight - 8 : outerRight - 30 - 8;
      g.footRule = v.geometry.frameBottom - 8;
      break;
    case GuaBlockKind::SimpleFrame:
      g.base = margin + (front ? 5 : 8);
      g.rightRule = outerRight - 5;
      g.footRule = v.geometry.frameBottom + 20 - 5;
      break;
    case GuaBlockKind::NameOnly: g.base = margin; break;
    case GuaBlockKind::FiveGeneration: g.base = margin + 20; break;
  }
  return g;
}

namespace {

bool Plain(GuaBlockKind kind) { return kind == GuaBlockKind::Normal || kind == GuaBlockKind::SimpleFrame; }

}  // namespace

GuaColumnGeometry GuaColumns(GuaBlockKind kind, const GuaLayoutValues& values, bool front,
                             const GuaConnectorStroke& stroke) {
  GuaColumnGeometry g = GuaColumns(kind, values, front);
  if (!Plain(kind)) return g;
  const int room = int(std::ceil(kGuaLineGlyphs * stroke.glyph));
  int half = int(std::ceil(stroke.pen / 2));
  // The horizontal connector needs its stroke between the two names.
  const int holds = std::max(1, (g.c - room - 2) / 2);
  if (half > holds) {
    half = holds;
    g.penDots = 2 * holds * 600 / 72;
  }
  g.lead = std::max(g.lead, room + 1 + half);
  g.nameGap = std::max(g.nameGap, half + 1);
  return g;
}

int GuaColumnGeometry::SiblingX(int x) const { return Plain(kind) ? x - c + lead : x - c / 5; }

int GuaColumnGeometry::NameLeftEnd(int x) const {
  if (kind == GuaBlockKind::FiveGeneration) return x - 10;
  return Plain(kind) ? x - nameGap : x - 5;
}

int GuaColumnGeometry::SkipStart(int parentX) const { return parentX + (Plain(kind) ? lead : 45); }

int GuaColumnGeometry::FirstChildStart(int previousX, int x) const { return Plain(kind) ? previousX + lead : x - c / 3; }

GuaConnectorStroke GuaNameStroke(const GuaLayoutValues& v, bool pdf, double paperPenPoints) {
  GuaConnectorStroke stroke;
  stroke.pen = pdf ? 1.0 : paperPenPoints;
  stroke.glyph = GuaNameGlyphPoints(std::max(v.bodyFontSize, v.spouseFontSize));
  return stroke;
}

namespace {

// Whether the names of the plain blocks fit the columns on both sides: a
// first child's connector leaves his parent's line short of his own name,
// and the last column's line ends before the frame's rule.
enum class NameRoom { Fits, ColumnTooNarrow, LastColumnCut };

NameRoom NameRoomOf(const GuaLayoutValues& v, GuaBlockKind kind, bool pdf) {
  // The thinnest pen a page draws the connectors with: a wider one is
  // drawn as wide as the gap between the names holds.
  const GuaConnectorStroke stroke = GuaNameStroke(v, pdf, 1.0);
  const int room = int(std::ceil(kGuaLineGlyphs * stroke.glyph));
  for (const bool front : {true, false}) {
    const GuaColumnGeometry g = GuaColumns(kind, v, front, stroke);
    if (g.FirstChildStart(g.X(0), g.X(1)) >= g.NameLeftEnd(g.X(1))) return NameRoom::ColumnTooNarrow;
    if (g.X(g.Columns() - 1) + room > g.rightRule - kGuaRuleClear) return NameRoom::LastColumnCut;
  }
  return NameRoom::Fits;
}

}  // namespace

QString GuaNameRoomProblem(const GuaLayoutValues& v, bool pdf) {
  const GuaBlockKind kind = GuaBlockKindFor(v, pdf);
  if (!Plain(kind) || NameRoomOf(v, kind, pdf) == NameRoom::Fits) return {};
  // The page width is at fault where the widest frame the A4 sheet holds
  // would give the names room; else the size that sets them.
  GuaLayoutValues widest = v;
  widest.geometry.frameWidth = int(CPrintRX::PaperOfIndex(0).width()) - 20;
  if (NameRoomOf(widest, kind, pdf) == NameRoom::Fits) return QStringLiteral("页面宽度");
  return v.spouseFontSize > v.bodyFontSize ? QStringLiteral("配偶字体字号") : QStringLiteral("字体字号");
}
