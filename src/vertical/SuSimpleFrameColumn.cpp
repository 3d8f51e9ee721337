// The member column of the simple-frame layout: a circle above the name, the
// descent line to the next band, three side fields on that line and, over a
// first-born heading a block, the family heading of grandparent and parent.
#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuColumns.h"
#include "pages/NameWrap.h"
#include "pages/PaperWatch.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Columns a print name takes in the heading (a break after two characters).
int HeadingColumns(const QString& printName) {
  if (GlyphCount(printName) > 2) return 2;
  return printName.isEmpty() ? 0 : 1;
}

}  // namespace

void CSuColumns::DrawFamilyHeading(const SuColumnInput& in, int x2, int margin) {
  const QString parent = tree_.GetMemberParent(in.name);
  const QString grandparent = tree_.GetMemberParent(parent);
  if (grandparent.isEmpty()) return;
  const CBookText words(tree_, config_);
  QString label = words.GetHeirName(parent);
  if (label.isEmpty()) label = words.GetRankTitle(words.GetSiblingOrder(parent), parent);
  const QString grandName = EscapeMarkupData(tree_.GetPrintName(grandparent.trimmed()));
  const QString parentName = EscapeMarkupData(tree_.GetPrintName(parent.trimmed()));
  const QString heading = GenealogyData::InsertColumnBreak(grandName, 6) + u'T' + label.trimmed() + u'T' +
                          GenealogyData::InsertColumnBreak(parentName, 6);
  const int gw = rx_.GlyphWidth(g_.textWidth);
  // The heading and its bracket stand above the frame's wave border; a top
  // margin too narrow for them would put them off the paper, so they are
  // left out there (the member's own text names his father).
  const int top = g_.page.topMargin - 96 - gw;
  if (top < 0) return;
  // Over the frame on purpose, like a running head: the run's watch holds
  // it to the paper, not to the frame its member's texts stay within.
  const PaperWatch::FrameTexts overFrame(rx_);
  // A PDF column sets its first glyph's baseline 12 points below y, its cell
  // reaching 0.88 of the glyph size above: lifted by the difference, the
  // heading's cells begin at y, as on the printer.
  const int pdfLift = rx_.outputMode == 1 ? 12 - (g_.textWidth / 5 * 88 + 99) / 100 : 0;
  SuColumnState scratch;
  Flow(flows_.fixedFont, x2 + 5, g_.page.topMargin - 91 - gw - pdfLift, heading, margin, scratch);

  // A bracket open at the bottom over the heading's columns.
  const int wh = g_.textDiffer * (HeadingColumns(grandName) + HeadingColumns(parentName)) + 18;
  const CPen pen(5, QColor(0, 0, 0));
  const int right = x2 + gw + 10;
  const int left = x2 + gw + 5 - wh;
  rx_.DrawLine(right, top, right, g_.page.topMargin - 76, &pen);
  rx_.DrawLine(left, top, left, g_.page.topMargin - 76, &pen);
  rx_.DrawLine(left, top, right, top, &pen);
}

// The contact, native place and ethnicity stand in two lanes either side of
// the descent line, between the name's foot and the line's end: in that
// order, each whole in one lane, below the field before it or else at the
// head of the next lane (the right lane is read first). With the fields'
// real lengths the room under a name seldom holds all three, and centred on
// the line they stood on each other and on the name; a field the room left
// cannot hold is left out (the member's text names it as well). A lane's
// fields stand centred on the middle of the line. The left lane stands only
// where its cells keep off the member's text column left of his name (its
// glyphs' right edge at `textRight`): at a column step narrower than two
// glyphs it would stand on that column's glyphs. The right lane likewise
// only where its cells end short of the last column set in the band right
// of him (its x `rightColumn`, 0 for none): members a column step apart (族人间距
// below the column step) bring that column within a glyph of the line.
void CSuColumns::DrawSideFields(const QString& name, int cx, int roomTop, int roomBottom, int margin,
                                int textRight, int rightColumn) {
  const int gw = rx_.GlyphWidth(g_.textWidth);
  const int gh = rx_.GlyphHeight(g_.textWidth);
  if (gh <= 0) return;
  const int gap = gh / 2;
  const int room = roomBottom - roomTop;
  struct Lane {
    int x;
    QStringList fields;
    int height = 0;
  };
  std::vector<Lane> lanes;
  if (rightColumn <= 0 || cx + 2 + gw < rightColumn) lanes.push_back({cx + 2, {}});
  if (cx - gw - 1 > textRight) lanes.push_back({cx - gw - 1, {}});
  const size_t laneCount = lanes.size();
  size_t lane = 0;
  for (const QString& field :
       {tree_.GetMemberContact(name), tree_.GetMemberNativePlace(name), tree_.GetMemberEthnicity(name)}) {
    const QString text = field.trimmed();
    if (text.isEmpty()) continue;
    const int height = gh * static_cast<int>(text.toUcs4().size());
    while (lane < laneCount) {
      Lane& l = lanes[lane];
      const int needed = l.fields.isEmpty() ? height : l.height + gap + height;
      if (needed <= room) {
        l.fields << text;
        l.height = needed;
        break;
      }
      // A field too long for an empty lane fits no other: leave it out.
      if (l.fields.isEmpty()) break;
      ++lane;
    }
  }
  for (const Lane& l : lanes) {
    int y = roomTop + (room - l.height) / 2;
    for (const QString& text : l.fields) {
      SuColumnState scratch;
      Flow(flows_.fixedFont, l.x, y, EscapeMarkupData(text), margin, scratch);
      y += gh * static_cast<int>(text.toUcs4().size()) + gap;
    }
  }
}

void CSuColumns::DrawMemberColumnSimpleFrame(const SuColumnInput& in, SuColumnState& state) {
  const int s8 = g_.SimpleFrameBandStep();
  const int band = Band(in);
  const int y0 = g_.page.topMargin + band * s8 - 56;
  // A name whose column would run past the band's rule is set smaller, so
  // that it is not wrapped into a further column over the wave border.
  const int rule = g_.page.topMargin - 71 + (band + 1) * s8;
  const bool pdf = rx_.outputMode == 1;
  const SuNameSizeScope nameSize(rx_, SuNameSizeInRoom(rx_.nameFontSize, SuNameColumnGlyphs(WrapLongName(in.text)),
                                                       SuNameStepPerWidth(rx_.nameSpacing, pdf), y0,
                                                       std::min(rule, g_.page.frameBottom - 3) - 2, rx_.dpi, pdf,
                                                       PrinterNameCellPerWidth(rx_, FlowId::FixedFont)));
  const int namePoints = SuNameGlyphPoints(rx_.nameFontSize, rx_.dpi, pdf);
  // A name glyph wider than the room to the label column's rule stands left
  // of it, wherever the page's first column was put (the run's first page
  // puts it left of its address column).
  const int x2 = std::min(RightX(in, state.cursor, g_.SpacedMemberStep(namePoints)) - g_.textPos,
                          g_.NameLeftLimit(in.isFront, namePoints));
  const int margin = in.isFront ? g_.page.frontMargin : g_.page.backMargin;
  const CPen pen(5, QColor(0, 0, 0));

  if (CBookText(tree_, config_).GetMemberListnum(in.name) == 1 && in.generation == in.blockFirstGeneration)
    DrawFamilyHeading(in, x2, margin);

  const int cx = x2 + rx_.GlyphWidth(rx_.nameFontSize) / 2;
  const int yBottom = g_.page.topMargin + (band + 1) * s8 - 76;
  // A PDF column sets its first glyph's baseline 12 points below y, its cell
  // reaching 0.88 of the glyph size above: a larger name goes down by what
  // it would rise above the column's top, off the wave border.
  const int pdfDrop = pdf ? std::max(0, (rx_.nameFontSize / 5 * 88 + 99) / 100 - 12) : 0;
  // The descent line runs down the middle of the name's column: it begins
  // below the name, also where the name is longer than NAME_DIFFER allows
  // or, on a PDF page, reaches lower than the printer's glyph rows say. A
  // NAME_DIFFER at or past the band's foot leaves it no line down to there:
  // it begins below the name instead, rather than running from below the
  // foot up over the names and texts of the band below.
  const int nameGlyphs = static_cast<int>(tree_.GetPrintName(in.name.trimmed()).toUcs4().size());
  const int typedTop = y0 + g_.nameDiffer;
  const int lineTop = std::max({typedTop < yBottom ? typedTop : 0, y0 + nameGlyphs * rx_.GlyphHeight(rx_.nameFontSize) + 4,
                                pdf ? SuPdfNameColumnFoot(y0 + pdfDrop, nameGlyphs, rx_.nameFontSize) + 2 : 0});
  if (lineTop < yBottom && CBlockWalkers(tree_, config_).HasTreeChildren(in.name))
    rx_.DrawLine(cx, lineTop, cx, yBottom, &pen);
  rx_.DrawEllipse(RECT{cx - 3, y0 - 10, cx + 3, y0 - 4}, &pen, 0);

  DrawSideFields(in.name, cx, lineTop, yBottom, margin, x2 - g_.textDiffer + rx_.GlyphWidth(g_.textWidth),
                 in.bandLastX);

  const FloorScope floor(rx_, SimpleFrameBandFloor(in));
  state.cursor = Flow(flows_.fixedFont, x2, y0 + pdfDrop, WrapLongName(in.text), DetailLimit(in.isFront), state);
}
