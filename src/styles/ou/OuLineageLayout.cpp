#include "styles/ou/OuLineageLayout.h"

#include <algorithm>

#include "booktext/FormGenerations.h"
#include "pages/LegibleTextSize.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTreeWalk.h"

namespace {

// The native place above a column: up to this many characters on its
// first line.
constexpr int kPlaceFirstLine = 8;
constexpr int kTickPen = 15;  // device units

}  // namespace

int OuLineageTextSize(int size, int glyphs, int room, int dpi) {
  // The flows step a glyph of a size 2 x that size in printer dots; its
  // cell reaches 1.12 of that down from the row's y.
  const auto advance = [](int s) { return 2.0 * s * 72 / CPrintRX::kPrinterResolution; };
  return LargestLegibleSizeThatFits(size, dpi, [&](int s) {
    return 1.12 * advance(s) <= kOuLineageRowStep - kOuLineageTick - 1 && glyphs * advance(s) <= room - 2;
  });
}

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
  rx.DrawLine(x, y, x, y - kOuLineageTick, &pen);
  if (pdf && red) rx.PdfSetColor(0, 0, 0, 0);
}

int OuLineageLayout::ColumnX(int column) const {
  return (run_.FrontPage() ? run_.values.geometry.frontMargin : run_.values.geometry.backMargin) +
         column * kOuLineageColumnStep + kOuLineageFirstColumn;
}

void OuLineageLayout::FlowText(const QString& text, int x, int y, bool inColumn) {
  if (text.isEmpty()) return;
  const OuLayoutValues& v = run_.values;
  // A name keeps within its row and column; a native place above the
  // column, its first line up to eight glyphs, within its rows.
  const int glyphs = inColumn ? int(text.toUcs4().size()) : 0;
  const int size = OuLineageTextSize(v.addressFontSize, glyphs, kOuLineageColumnStep, v.surfaceDpi);
  // What does not fit is left out.
  unsigned char overflow = 0;
  QString remainder;
  flow(run_.rx, x, y, size, size, text, &overflow, &remainder, v.geometry.frameBottom, v.columnChars, size, size);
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
    const int y =
        v.geometry.topMargin + int(std::clamp(0LL + gene - start, 0LL, 0LL + kGenerations)) * kOuLineageRowStep;
    if (at == item) memberY = y;
    FlowText(EscapeMarkupData(tree.GetPrintName(name)), x, y, true);
    // The climb ends at the start generation, at the selected member and
    // at the top of the tree, whatever the generation numbers say.
    const TreeItem* parent = at->parent;
    if (gene == start || at == top || !parent || parent->memberId == -1) break;
    DrawTick(x + 10, y);
    at = parent;
  }
  return memberY;
}
