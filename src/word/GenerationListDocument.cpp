/*
 * Lists one generation's members in a Word document, one table per member, filled cell by cell.
 * WriteDocument checks the open genealogy and the two typed numbers, then gives Fill to
 * RunWordOutput as the step that edits the document. Fill repeats the template block for the
 * members it reads, then takes each member's children and grandchildren through CollectChildren
 * before touching his table, because the table's width depends on them.
 */
#include "word/GenerationListDocument.h"

#include <algorithm>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/WordOutputRun.h"

namespace {

QString RankedName(const QString& name, const QString& listnum) {
  return QStringLiteral("%1,排行 %2").arg(name, listnum);
}

}  // namespace

QString GenerationListDocument::WriteDocument(const QString& startLine, const QString& tableCount) {
  if (source_.genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  const int start = WToI(startLine);
  if (start == 0) {
    ShowMessage(QStringLiteral("起始世系请填写数字"));
    return {};
  }
  const int columns = WToI(tableCount);
  if (columns == 0) {
    ShowMessage(QStringLiteral("模板表格数请填写数字"));
    return {};
  }
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_gene"),
                       [&](DocxWriter& writer) { Fill(writer, start, columns); });
}

// Children are found by the parent's name within the open genealogy. Rows are only appended, so a
// caller that wants one parent's children alone passes an empty vector, as Fill does.
void GenerationListDocument::CollectChildren(const QString& parent, std::vector<Child>& out) const {
  ForEachRow(QStringLiteral("select  name,listnum,wife,bdate,date2  from vtre where bname=? and up = ? order by id"),
             {source_.genealogy, parent}, [&](CQXDataBase& db) {
               out.push_back({db.GetString("name"), db.GetString("listnum"), db.GetString("wife"),
                              QStringLiteral("生辰 %1~%2").arg(db.GetString("bdate"), db.GetString("date2"))});
             });
}

void GenerationListDocument::Fill(DocxWriter& writer, int startGeneration, int columns) {
  struct Member {
    QString name;
    QString listnum;
  };
  std::vector<Member> members;
  const bool read = ForEachRow(
      QStringLiteral("select name,listnum,bdate,date2 from vtre  where bname=?  and gene= ? order by listnum  "),
      {source_.genealogy, startGeneration},
      [&](CQXDataBase& db) { members.push_back({db.GetString("name"), db.GetString("listnum")}); });
  // A failed read and a generation without members end alike: the template is neither repeated nor
  // filled.
  if (!read || members.empty()) return;
  // Must come before any cell is set: it makes the copies, so that table i + 1 belongs to
  // members[i]. Tables are counted from 1.
  writer.RepeatBlock(int(members.size()));
  for (size_t i = 0; i < members.size(); ++i) {
    const int table = int(i) + 1;
    // The member's descendants first, to know the columns they need.
    std::vector<Child> children;
    CollectChildren(members[i].name, children);
    std::vector<std::vector<Child>> grandchildren(children.size());
    int needed = 0;
    for (size_t j = 0; j < children.size(); ++j) {
      CollectChildren(children[j].name, grandchildren[j]);
      // A child without children still needs a column for his own name, so he counts as one. Three
      // children with 2, 0 and 3 children of their own need 2 + 1 + 3 = 6 columns.
      needed += std::max<int>(1, int(grandchildren[j].size()));
    }
    // Member columns 2 .. T + 1 (a grandchild may still take column 1);
    // more than T widens the table between its first and last columns.
    const int memberColumns = std::max(columns, needed);
    // The two extra columns are the first one and the one for the generation labels. With a count
    // of 5 and 6 columns needed the table gets 8. Widening comes before the cells are set, since
    // they reach up to column `last`.
    if (writer.TableColumns(table) < memberColumns + 2) writer.WidenTable(table, memberColumns + 2, 1);
    const int last = memberColumns + 2;
    writer.SetCellText(table, 1, 1, source_.genealogy);
    writer.SetCellText(table, 1, last, DecimalGenerationLabel(startGeneration));
    writer.SetCellText(table, 2, last, DecimalGenerationLabel(startGeneration + 1));
    writer.SetCellText(table, 3, last, DecimalGenerationLabel(startGeneration + 2));
    writer.SetCellText(table, 3, 1, QStringLiteral("第    页"));
    writer.SetCellText(table, 1, memberColumns + 1, RankedName(members[i].name, members[i].listnum));
    int k = 0;
    for (size_t j = 0; j < children.size(); ++j) {
      // k is the number of columns taken by the earlier children, c the place within this child's
      // own group. With 6 member columns and 2, 0 and 3 grandchildren the children stand in
      // columns 7, 5 and 4, the grandchildren in 7 and 6, then in 4, 3 and 2.
      writer.SetCellText(table, 2, memberColumns + 1 - k, RankedName(children[j].name, children[j].listnum));
      int c = 0;
      for (const Child& grandchild : grandchildren[j]) {
        writer.SetCellText(table, 3, memberColumns + 1 - k - c, RankedName(grandchild.name, grandchild.listnum));
        ++c;
      }
      // The same count of at least one as in `needed`; if the two differed, cells could run past
      // the columns reserved for them.
      k += std::max(1, c);
    }
  }
}
