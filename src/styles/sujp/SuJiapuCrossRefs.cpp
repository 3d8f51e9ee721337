#include "styles/sujp/SuJiapuCrossRefs.h"

#include <utility>

#include "booktext/BlockWalkers.h"
#include "booktext/PageMaps.h"
#include "pages/PageNumber.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumns.h"
#include "vertical/SuPageRefs.h"
#include "styles/sujp/SuJiapuPlacementWork.h"

int SuJiapuPageAt(const SuJiapuPlacementWork& work, int x) {
  const int sheet = work.c.run.sequence.pageCounter;
  if (!work.c.run.page.spread.twoPagesASheet) return work.sheet.SheetNumber(sheet);
  return work.sheet.OnLeftHalf(x) ? work.sheet.LeftHalfNumber(sheet) : work.sheet.RightHalfNumber(sheet);
}

namespace {

// The page of a mark: recorded in a layout pass (which sets the mark as
// its print will, as far as it knows the page yet), read back in a print;
// nothing when the print finds no page for it.
std::optional<int> SjMarkPage(SuJiapuPlacementWork& w, const QString& name, int b, int g, int page) {
  if (w.s.layoutPass)
    return RecordMemberPageRef(w.c.run.memberPages, name, page, b, g, w.s.lowestGeneration, g < w.v.endGene);
  return LookupMemberPageRef(w.c.run.memberPages, name, b, g, w.s.lowestGeneration);
}

QString SjPageText(const SuJiapuPlacementWork& w, int page) {
  return PageNumberText(page, PageDigitsOf(w.c.config.m_strPageNumerals));
}

}  // namespace

void SuJiapuMarkMember(SuJiapuPlacementWork& w, const QString& name, int g, SuBlockState& block, QString& text) {
  const int b = block.blockStart;
  const int page = SuJiapuPageAt(w, block.columnX);
  const bool black = w.c.config.m_strDifferColor == u"1";
  bool nameOnly = false;
  if (w.s.mode == 1) {
    if (g == b && g != w.v.startGene) {
      const std::optional<int> ref = SjMarkPage(w, name, b, g, page);
      if (w.s.layoutPass) w.st.markRecorded = name;
      QString mark;
      if (ref) {
        const QString word = QStringLiteral("承") + SjPageText(w, *ref);
        mark = (black ? word : u'{' + word + u'}') + u'T';
        w.st.crossRefs.push_back({w.c.run.sequence.pageCounter, name, QStringLiteral("承"), *ref});
      }
      int again = g;
      if (const std::optional<QString> marked = w.Compose(name, b, again, mark)) text = *marked;
    } else if (g == b + 4 && CBlockWalkers(w.c.tree, w.c.config, w.c.run.visits).HasTreeChildren(name)) {
      // Only his bracketed name: his own column heads the next block.
      nameOnly = g < w.v.endGene;
      const std::optional<int> ref = SjMarkPage(w, name, b, g, page);
      if (w.s.layoutPass) w.st.markRecorded = name;
      text = u'[' + w.c.tree.GetPrintName(name) + u']';
      if (ref) {
        const QString word = QStringLiteral("提") + SjPageText(w, *ref);
        text += u'T' + (black ? word : u'{' + word + u'}');
        w.st.crossRefs.push_back({w.c.run.sequence.pageCounter, name, QStringLiteral("提"), *ref});
      }
    }
  }
  // The page-number index, in mode 1 only from a print: one entry a
  // member, the page of his own column. A block's last generation heads
  // the next block again; he keeps the page of his first column.
  if (w.c.config.m_nPrintPage == 1 && (w.s.mode != 1 || !w.s.layoutPass) && !nameOnly &&
      w.st.indexed.insert(name).second)
    CPageMaps(w.c.pages, w.c.tree).RecordMemberPage(name, page);
}

std::optional<QString> SuJiapuMarkedTrial(const SuJiapuPlacementWork& w, const QString& name, int b, int& g) {
  if (w.s.mode != 1 || w.s.older) return std::nullopt;
  int generation = 0;
  if (!w.Compose(name, b, generation, QString())) return std::nullopt;
  // The page a mark names: the page recorded, in a print; in a layout pass,
  // which records it, this sheet's number stands in for it, as many digits
  // near enough.
  const int sheetNumber = w.sheet.SheetNumber(w.c.run.sequence.pageCounter);
  const auto pageText = [&](const QString& word) {
    const std::optional<int> ref =
        w.s.layoutPass ? std::optional<int>(sheetNumber)
                       : LookupMemberPageRef(w.c.run.memberPages, name, b, generation, w.s.lowestGeneration);
    if (!ref) return QString();
    const QString mark = word + SjPageText(w, *ref);
    return w.c.config.m_strDifferColor == u"1" ? mark : u'{' + mark + u'}';
  };
  if (generation == b && generation != w.v.startGene) {
    const QString mark = pageText(QStringLiteral("承"));
    if (mark.isEmpty()) return std::nullopt;
    g = generation;
    return w.Compose(name, b, g, mark + u'T');
  }
  if (generation != b + 4 || generation >= w.v.endGene ||
      !CBlockWalkers(w.c.tree, w.c.config, w.c.run.visits).HasTreeChildren(name))
    return std::nullopt;
  g = generation;
  const QString mark = pageText(QStringLiteral("提"));
  const QString text = u'[' + w.c.tree.GetPrintName(name) + u']';
  return mark.isEmpty() ? text : text + u'T' + mark;
}

void SuJiapuMarkDrawn(SuJiapuPlacementWork& w, const QString& name, const QString& text, const SuColumnState& column) {
  if (name != std::exchange(w.st.markRecorded, QString()) || column.carry.isEmpty()) return;
  const qsizetype nameEnd = text.indexOf(QStringLiteral("]T"));
  if (nameEnd < 0) return;
  QString rest = text.mid(nameEnd + 2);
  if (rest != column.carry && rest.mid(rest.startsWith(u'T') ? 1 : 0) != column.carry) return;
  const int sheet = w.c.run.sequence.pageCounter;
  const bool halves = w.c.run.page.spread.twoPagesASheet;
  int page = 0;
  if (column.overflowCode == 1)
    page = halves ? w.sheet.LeftHalfNumber(sheet) : w.sheet.SheetNumber(sheet);
  else if (column.overflowCode == 2)
    page = halves ? w.sheet.RightHalfNumber(sheet + 1) : w.sheet.SheetNumber(sheet + 1);
  else
    return;
  w.c.run.memberPages.MoveLast(name, page);
}
