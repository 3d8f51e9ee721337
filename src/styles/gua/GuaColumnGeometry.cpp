#include "styles/gua/GuaColumnGeometry.h"

#include <algorithm>
#include <cmath>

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

GuaColumnGeometry GuaColumns(GuaBlockKind kind, const GuaLayoutValues& v, bool front) {
  GuaColumnGeometry g;
  g.kind = kind;
  g.c = GuaColumnWidth(kind, v.geometry.frameWidth);
  const int margin = front ? v.geometry.frontMargin : v.geometry.backMargin;
  // The normal frame's fold strip takes the front page's first 30 points.
  switch (kind) {
    case GuaBlockKind::Normal: g.base = margin + (front ? 45 : 15); break;
    case GuaBlockKind::SimpleFrame: g.base = margin + (front ? 5 : 8); break;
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
  const int room = int(std::ceil(3 * stroke.glyph));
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
