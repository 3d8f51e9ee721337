#include "styles/ou/OuLineageLayout.h"

#include <algorithm>

#include "booktext/FormGenerations.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuCellGlyphs.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTreeWalk.h"

namespace {

// The native place above a column: up to this many characters on its
// first line.
constexpr int kPlaceFirstLine = 8;
constexpr int kTickPen = 15;  // device units
// How far a tick reaches up from a name towards the one above, points.
constexpr int kTickLength = 10;
// How tall the flow sets a glyph for each point it advances.
constexpr double kGlyphBoxPerAdvance = 1.125;

}  // namespace

int OuLineageLayout::StartGeneration(const TreeItem* from) const {
  const GenealogyData& tree = run_.tree;
  const QString member = OuTreeWalk::MemberOf(tree, from);
  if (!member.isEmpty() || !from) return tree.GetMemberGene(member);
  return tree.GetMemberGene(OuTreeWalk::MemberOf(tree, from->firstChild));
}

bool OuLineageLayout::PrintLineage(const TreeItem* from) {
  int start = StartGeneration(from);
  OuTreeWalk walk(run_, pages_);
  walk.lastGeneration = GenerationPlus(start, kGenerations - 1);
  bool opened = false;
  int column = 0;
  walk.Walk(from, [&](const OuWalkStep& step) {
    if (step.member.isEmpty() || !step.leaf) return true;
    if (!opened) {
      run_.OpenFirstPage(run_.decorations.lineageStamp, start);
      opened = true;
    } else if (column == kColumnsPerPage) {
      // A page is started when its first column comes, so that the last
      // page is never left with its stamp alone.
      run_.NextPageLineage(&start);
      column = 0;
    }
    if (run_.sequence.aborted) return false;
    walk.RecordPage(step.member);
    run_.sequence.LogMember(step.member);
    const int y = DrawLineageMember(step.item, column, start, from);
    places_.push_back({run_.sequence.PageIndex(), step.member, ColumnX(column), y});
    ++column;
    return true;
  });
  return opened;
}

void OuLineageLayout::DrawTick(int x, int y) {
  CPrintRX& rx = run_.rx;
  const bool red = run_.values.colour;
  // A PDF line takes the surface's colour rather than the pen's.
  const bool pdf = rx.outputMode == 1;
  if (pdf && red) rx.PdfSetColor(255, 0, 0, 0);
  const CPen pen(kTickPen, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  rx.DrawLine(x, y, x, y - kTickLength, &pen);
  if (pdf && red) rx.PdfSetColor(0, 0, 0, 0);
}

int OuLineageLayout::ColumnX(int column) const {
  return (run_.FrontPage() ? run_.values.geometry.frontMargin : run_.values.geometry.backMargin) +
         column * kLineageColumnStep + kLineageFirstColumn;
}

void OuLineageLayout::FlowText(const QString& text, int x, int y) {
  if (text.isEmpty()) return;
  const OuLayoutValues& v = run_.values;
  const int size = v.addressFontSize;
  // What does not fit is left out.
  unsigned char overflow = 0;
  QString remainder;
  flow(run_.rx, x, y, size, size, text, &overflow, &remainder, v.geometry.frameBottom, v.columnChars, size, size);
}

void OuLineageLayout::FlowName(const QString& name, int x, int y) {
  if (name.isEmpty()) return;
  const OuLayoutValues& v = run_.values;
  // A name keeps to its generation's row and short of the next column: at
  // an address size too large for the grid it is set smaller, on one line,
  // rather than over the names beside and below it.
  // Its glyphs (as tall as they advance) end above the tick rising to the
  // name below.
  int rowSize = v.addressFontSize;
  while (rowSize > 1 && kGlyphBoxPerAdvance * OuCellAdvance(rowSize) > kLineageRowStep - kTickLength - 0.5) --rowSize;
  const int glyphs = static_cast<int>(name.toUcs4().size());
  const int size = OuCellGlyphSize(rowSize, glyphs, kLineageColumnStep);
  unsigned char overflow = 0;
  QString remainder;
  flow(run_.rx, x, y, size, size, name, &overflow, &remainder, v.geometry.frameBottom, std::max(glyphs, v.columnChars),
       size, size);
}

int OuLineageLayout::DrawLineageMember(const TreeItem* item, int column, int start, const TreeItem* top) {
  const OuLayoutValues& v = run_.values;
  const GenealogyData& tree = run_.tree;
  const int x = ColumnX(column);

  const QString member = OuTreeWalk::MemberOf(tree, item);
  const QString place = EscapeMarkupData(tree.GetMemberNativePlace(member));
  if (place.size() >= kPlaceFirstLine) {
    FlowText(place.left(kPlaceFirstLine), x, v.geometry.topMargin - 35);
    FlowText(place.mid(kPlaceFirstLine), x, v.geometry.topMargin - 20);
  } else {
    FlowText(place, x, v.geometry.topMargin - 50);
  }

  int memberY = 0;
  for (const TreeItem* at = item; at;) {
    const QString name = OuTreeWalk::MemberOf(tree, at);
    const int gene = tree.GetMemberGene(name);
    // Drawn members stand within the walk's generations of the start.
    const int y = v.geometry.topMargin + int(std::clamp(0LL + gene - start, 0LL, 0LL + kGenerations)) * kLineageRowStep;
    if (at == item) memberY = y;
    FlowName(EscapeMarkupData(tree.GetPrintName(name)), x, y);
    // The climb ends at the start generation, at the selected member and
    // at the top of the tree, whatever the generation numbers say.
    const TreeItem* parent = at->parent;
    if (gene == start || at == top || !parent || parent->memberId == -1) break;
    DrawTick(x + 10, y);
    at = parent;
  }
  return memberY;
}
