/*
 * Fills a Word template with one table per family, a family being the children who share a parent
 * and a generation. Fill first gathers the families, then repeats the template's table to match,
 * and only then writes the cells, because the table numbers it uses must already exist. The
 * children lists are read once for all families, while grandparents and descriptions are looked up
 * family by family. The two counting methods stand apart from this path.
 */
#include "word/ThreeGenerationTables.h"

#include <set>
#include <vector>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/ThreeGenerationTexts.h"
#include "word/WordOutputRun.h"

namespace {

// Counts by stepping through the rows. A read that fails partway gives 0, not the rows counted so
// far.
int CountRows(const QString& sql, const SqlArgs& args) {
  int rows = 0;
  if (!ForEachRow(sql, args, [&](CQXDataBase&) { ++rows; })) return 0;
  return rows;
}

}  // namespace

QString ThreeGenerationTables::WriteDocument() {
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_su_3"), [this](DocxWriter& writer) { Fill(writer); });
}

int ThreeGenerationTables::CountParents() const {
  return CountRows(QStringLiteral("select distinct up from vtre where bname=? "), {source_.genealogy});
}

int ThreeGenerationTables::CountGenerationMembers(int generation) const {
  return CountRows(QStringLiteral("select name from vtre where bname=? and gene= ?"), {source_.genealogy, generation});
}

void ThreeGenerationTables::Fill(DocxWriter& writer) {
  struct Family {
    QString parent;
    int generation = 0;
  };
  std::vector<Family> families;
  bool top = true;
  const bool read = ForEachRow(QStringLiteral("select distinct up,gene from vtre where bname=? order by gene,upid  "),
                               {source_.genealogy}, [&](CQXDataBase& db) {
                                 // The first row is the top members' own: they have no family table.
                                 if (top) {
                                   top = false;
                                   return;
                                 }
                                 families.push_back({db.GetString("up"), db.GetIntValue("gene")});
                               });
  // Leaves before the writer is touched, so after a failed read the document stays as it was
  // loaded.
  if (!read) return;
  // One copy of the table per family written: no blank table at the end.
  writer.RepeatBlock(int(families.size()));
  const ThreeGenerationTexts texts(source_);
  const QHash<QString, QString> childrenLists = texts.ComposeChildrenLists();
  std::set<QString> described;
  const auto textOf = [&](const QString& name) {
    // insert reports false for a name already in the set, and the bare name is then enough. The
    // set is keyed by name alone and shared by grandparents and parents.
    if (!described.insert(name).second) return name;
    QString text;
    texts.ComposeMemberDescription(name, text);
    return text;
  };
  // The parent of the first family heads every table's second row, not the parent of that table.
  const QString firstParent = families.empty() ? QString() : families.front().parent;
  for (size_t i = 0; i < families.size(); ++i) {
    // Tables and pages count from 1 and the vector from 0: families[0] fills table 1 and is marked
    // 第1页.
    const int k = int(i) + 1;
    const Family& family = families[i];
    const QString grandparent = texts.GetParentName(family.parent);
    // The order of these two calls decides who is described in full. If A is the father of B and B
    // of C, the table for A describes A as parent; the next table then shows A by name only, as
    // grandparent, and describes B.
    const QString grandparentText = textOf(grandparent);
    const QString parentText = textOf(family.parent);
    const QString children = childrenLists.value(family.parent);
    // This is the children's generation; the rows above count back from it. With 5 the labels are
    // 第3世, 第4世 and 第5世; with 2 the grandparent gets no label, as it would read 第0世.
    const int g = family.generation;
    // Column 3 takes the generation labels, so a narrower table is widened before the first cell
    // is written.
    if (writer.TableColumns(k) < 3) writer.WidenTable(k, 3, 3);
    writer.SetCellText(k, 1, 1, source_.genealogy);
    writer.SetCellText(k, 1, 2, grandparentText);
    if (g > 2) writer.SetCellText(k, 1, 3, DecimalGenerationLabel(g - 2));
    writer.SetCellText(k, 2, 1, QStringLiteral("%1世系").arg(firstParent));
    writer.SetCellText(k, 2, 2, parentText);
    writer.SetCellText(k, 2, 3, DecimalGenerationLabel(g - 1));
    writer.SetCellText(k, 3, 1, QStringLiteral("第%1页").arg(k));
    writer.SetCellText(k, 3, 2, children);
    writer.SetCellText(k, 3, 3, DecimalGenerationLabel(g));
  }
}
