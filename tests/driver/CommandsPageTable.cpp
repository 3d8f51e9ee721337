// Table page of the database: a member's row, the rows of a page map, the
// rows read back and deleted; and the initial letter of a name's pinyin.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/PageMaps.h"
#include "booktext/PageTableRows.h"
#include "store/TreeListData.h"

namespace {

// page-table GENEALOGY write MEMBER PAGE | write-map MEMBER PAGE... | read | delete
// Every form but delete then prints the genealogy's rows, one
// "row=member|father|generation|page" line each.
int PageTable(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  const QString action = a.at(1);
  bool written = true;
  if (action == u"write") {
    int page = 0;
    if (a.size() != 4 || !ParseIntArgument(a.at(3), page)) return UsageError(context);
    written = WriteMemberPageRow(data, a.at(2), page);
  } else if (action == u"write-map") {
    if (a.size() < 4 || a.size() % 2 != 0) return UsageError(context);
    BookPageRecords records;
    CPageMaps maps(records, data);
    for (qsizetype i = 2; i + 1 < a.size(); i += 2) {
      int page = 0;
      if (!ParseIntArgument(a.at(i + 1), page)) return UsageError(context);
      maps.AddGenerationPageEntry(a.at(i), page);
    }
    written = WritePageMapRows(data, records);
  } else if (action == u"delete") {
    if (a.size() != 2) return UsageError(context);
    BookPageRecords none;
    written = CPageMaps(none, data).DeletePageTable();
  } else if (action != u"read" || a.size() != 2) {
    return UsageError(context);
  }
  PrintLine(QStringLiteral("written=") + (written ? u'1' : u'0'));
  const auto rows = ReadPageTableRows(data);
  if (!rows) {
    PrintLine(QStringLiteral("read=0"));
    return kDriverFailed;
  }
  for (const PageTableRow& r : *rows)
    PrintLine(QStringLiteral("row=%1|%2|%3|%4").arg(r.member, r.father).arg(r.generation).arg(r.page));
  return written ? kDriverOk : kDriverFailed;
}

// initial-letter TEXT...: the initial letter of each text's first character,
// "-" where it has none (not a level-1 GB2312 character).
int InitialLetter(DriverContext& context) {
  if (context.args.isEmpty()) return UsageError(context);
  for (const QString& text : context.args) {
    const QChar letter = InitialLetterOf(text);
    PrintLine(text + u'=' + (letter.isNull() ? QChar(u'-') : letter));
  }
  return kDriverOk;
}

DRIVER_COMMAND("page-table", "page-table GENEALOGY write MEMBER PAGE | write-map MEMBER PAGE... | read | delete",
               PageTable);
DRIVER_COMMAND_WITHOUT_DATABASE("initial-letter", "initial-letter TEXT...", InitialLetter);

}  // namespace
