#include "styles/ou/OuClassicPortraits.h"

#include <functional>

#include "flows/MemberPortraits.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

// One portrait: the key (the member's name, or his name and a spouse's) and
// its place, 0 for the member's own, k for the k-th spouse drawn. True when
// it is (or would be) drawn.
using PortraitStep = std::function<bool(const QString& key, int place)>;

OuPortraitRoom WalkPortraits(const OuColumnContext& c, const QString& name, const PortraitStep& step) {
  const int room = WToI(c.config.m_strLeftDifferPic);
  OuPortraitRoom r;
  if (step(name, 0)) {
    r.indent = room;
    r.columnOffset = 3;
  }
  int k = 0;
  for (const QString& spouse : c.tree.GetSpouseNames(name).split(u',', Qt::SkipEmptyParts)) {
    if (!step(name + spouse, k + 1)) continue;
    ++k;
    r.indent += room;
    r.columnOffset = 3 * k + 3;
  }
  return r;
}

}  // namespace

OuPortraitRoom DrawClassicPortraits(const OuColumnContext& c, const QString& name, int x, bool front) {
  const OuLayoutValues& v = c.values;
  // Right of the member's first column: further right at the page's start.
  const int start = x == 0 ? c.StartX(front) + 30 : x - 35;
  const int left = start - (x == 0 ? 40 : 35);
  CDC& dc = *c.rx.GetDC();
  // The boxes are in the device context's own units: a PDF page lays its
  // text out at a finer resolution than the context it draws pictures on.
  const int dpi = dc.unitsPerInch();
  const int top = dpi * (v.geometry.topMargin + v.nameBarPos + 3) / 72;
  return WalkPortraits(c, name, [&](const QString& key, int place) {
    const int boxLeft = dpi * (left - 60 * place) / 72;
    const RECT box{boxLeft, top, boxLeft + 500, top + 680};
    // The member's own portrait is drawn on either face, as his spouses' are:
    // this page places no exported portrait file.
    return place == 0 ? DrawStoredMemberPortrait(c.tree, key, dc, box) : DrawSpousePortrait(c.tree, key, dc, box);
  });
}

int PortraitIndent(const OuColumnContext& c, const QString& name) {
  return WalkPortraits(c, name, [&](const QString& key, int place) {
           return place == 0 ? MeasureMemberPortrait(c.tree, key) : MeasureSpousePortrait(c.tree, key);
         }).indent;
}
