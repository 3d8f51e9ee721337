/*
 * Turns the members or spouses of a branch into rows of text and saves them as a new CSV file that
 * the imports can read back. ExportMembersCsv chooses the start item and the order of the rows,
 * then hands WriteExportFile a callback that runs once the file is open and its header written.
 * The header texts, the value lists, the memo column constants and the field enums of the imports
 * are matched by position alone, so a column added or moved in one must be changed in the others
 * too.
 */
#include "exchange/MemberCsvExport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>

#include "exchange/BranchCollection.h"
#include "exchange/CsvFile.h"
#include "exchange/MemberCsvImport.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "platform/WriteFailure.h"
#include "store/MemberRecordReads.h"
#include "store/TreeListData.h"

namespace {

const QString kFullWidthComma = QStringLiteral("，");

// The text is taken by value, so the record's own string keeps its commas. "A,B" becomes "A，B",
// which stays one unquoted field; for a member's spouse list the member import turns the mark back
// into ",".
QString CommasFullWidth(QString text) { return text.replace(u',', kFullWidthComma); }

// Commas as "，"; line breaks stay (the field is quoted then).
QString MemoField(const QString& memo) { return CommasFullWidth(memo); }

// Where the memo stands in a member's and a spouse's row.
constexpr qsizetype kMemberMemoColumn = 26;
// Both memo columns count from 0: 23 is the 24th title, 其他信息, of the spouse header, as 26 is the
// 27th of the member header.
constexpr qsizetype kSpouseMemoColumn = 23;

// A memo is written quoted whenever it holds a "T": unquoted, the imports
// read "T" as a line break (the form of older files).
void WriteRowWithMemo(CsvWriter& writer, const QStringList& values, qsizetype memoColumn) {
  // The index names the column to quote in any case, and -1 names none. value() gives an empty
  // string for an index past the end, so a short row is not an error.
  writer.WriteRow(values, values.value(memoColumn).contains(u'T') ? memoColumn : -1);
}

QStringList SplitHeader(const char* header, const QString& contactLabel) {
  // The label goes in before the split, so it must hold no comma: one would add a title and shift
  // those after it.
  return QString::fromUtf8(header).arg(contactLabel).split(u',');
}

// Writes the rows the writer gives into a new file of the "file" folder and
// tells the user; the path, or empty with the message when it failed.
template <typename RowWriter>
QString WriteExportFile(const QString& prefix, const QStringList& header, const char* done,
                        RowWriter&& writeRows) {
  const QString folder = ExchangeFolder(QStringLiteral("file"));
  // The name is exact to the second, and both member kinds pass the same prefix.
  const QString name =
      prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".csv");
  // Built from the working folder and not from `folder`, which is empty on failure, so the failure
  // message can still name the full path.
  const QString path = QDir(QDir(WorkingFolder()).filePath(QStringLiteral("file"))).filePath(name);
  bool written = false;
  // Why not, the cause and the path named: the folder could not be made.
  QString failure = folder.isEmpty() ? WriteFailureText(ENOTDIR, path) : QString();
  if (!folder.isEmpty()) {
    QFile::remove(path);
    CsvWriter writer(path);
    if (writer.Open()) {
      writer.WriteRow(header);
      writeRows(writer);
      // The single row writes report nothing here; the result of Close decides whether the export
      // counts as written.
      written = writer.Close();
    }
    if (!written) failure = writer.Trouble();
  }
  if (!written) {
    ShowMessage(failure.isEmpty() ? WriteFailureText(0, path) : failure, AppTitle());
    return QString();
  }
  ShowMessage(QString::fromUtf8(done).arg(path), AppTitle());
  return path;
}

// The rows are written from copies of the records (ReadMember): an export
// of the whole genealogy leaves them packed as the open did.
void WriteTreeRows(const CTreeListData& data, const TreeItem* item, CsvWriter& writer) {
  // A member whose record is not found gets no row, but his children below are still visited. Each
  // member comes before his children, and a child's whole branch before the next sibling.
  if (const auto member = ReadMember(data, data.GetItemMemberName(item->text)))
    WriteRowWithMemo(writer, MemberCsvValues(data, *member, false), kMemberMemoColumn);
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling)
    WriteTreeRows(data, child, writer);
}

}  // namespace

QStringList MemberCsvHeader(const QString& contactLabel) {
  return SplitHeader(
      "姓名,性别,配偶,父亲,祖父,母亲,世代,字辈,排行,兄弟,姐妹,子女,出生日期,纪念日期,家庭地址,"
      "葬于,%1,民族,出生地址,字,号,籍贯,曾用名,婚姻,职业,学历,其他信息,继嗣,统计,备注",
      contactLabel);
}

QStringList SpouseCsvHeader(const QString& contactLabel) {
  return SplitHeader(
      "姓名,配偶,房号,封号,世代,父亲,母亲,字辈,排行,兄弟,姐妹,出生日期,纪念日期,出生地址,%1,"
      "民族,安葬地址,曾用名,号,籍贯,字,职业,学历,其他信息,备注",
      contactLabel);
}

QStringList MemberCsvValues(const CTreeListData& data, const struInfo& m,
                            bool blankBeforeGrandfather) {
  // The grandfather is looked up as the parent of the member's parent, not read from the record.
  // The member import trims him before comparing, so the leading blank does not prevent a match.
  const QString grandfather = data.GetMemberParent(m.up);
  // Order as in MemberCsvHeader, which also tells what a field holds here: `happy` stands under
  // 出生地址, `hight` under 籍贯 and `weight` under 曾用名. The last value, 备注, is a fixed text and lies
  // past the last field the member import names.
  return {m.name,
          m.sex,
          CommasFullWidth(m.wife),
          m.up,
          blankBeforeGrandfather ? u' ' + grandfather : grandfather,
          CommasFullWidth(m.mother),
          m.gene,
          m.sename,
          QString::number(m.listnum),
          CommasFullWidth(m.brother),
          CommasFullWidth(m.sister),
          CommasFullWidth(m.son),
          m.bdate,
          m.date2,
          m.ad,
          m.ad2,
          m.live,
          m.love,
          m.happy,
          m.name2,
          m.face,
          m.hight,
          m.weight,
          m.marry,
          m.guan,
          m.study,
          MemoField(m.memo),
          m.son2,
          m.statistic,
          QStringLiteral("备注")};
}

QStringList SpouseCsvValues(const struInfo& s) {
  // Commas become blanks here, not "，" as in a member's row: "A,B" is written "A B", and the
  // spouse import stores it in that form.
  QString brother = s.brother, sister = s.sister;
  brother.replace(u',', u' ');
  sister.replace(u',', u' ');
  return {s.name,  s.husband, s.marrylist, s.name1, s.gene,   s.father,   s.mother,
          s.sename, s.listnum_name, brother, sister, s.bdate,  s.date2,    s.ad,
          s.live,  s.love,    s.happy,     s.weight, s.face,  s.hight,    s.name2,
          s.guan,  s.study,   MemoField(s.memo),     QStringLiteral("备注")};
}

QString ExportMembersCsv(CTreeListData& data, MemberCsvKind kind) {
  if (!CheckGenealogyOpenForExchange(data)) return QString();
  const TreeItem* start = ExportStartItem(data);
  const QString& label = data.m_strContactLabel;
  if (kind == MemberCsvKind::MembersTreeOrder) {
    return WriteExportFile(QStringLiteral("族人列表"), MemberCsvHeader(label), "生成excel文件,%1",
                           [&](CsvWriter& writer) {
                             // Without a start item the file holds the header alone.
                             if (start) WriteTreeRows(data, start, writer);
                           });
  }
  const GenerationBranch branch = CollectBranchByGeneration(data, start);
  const CTreeListData::GeneRange range = data.GetGeneRange();
  const int lowest = WToI(range.lowest);
  const int highest = WToI(range.highest);
  // Walks the generations upwards with both ends included and passes over those the branch lacks:
  // with a range of 3 to 5 and a branch holding 3 and 5, the names of 3 are written, then those of
  // 5. It holds the branch and the bounds by reference, so it may run only while this function
  // does.
  auto eachGeneration = [&](const auto& write) {
    for (int g = lowest; g <= highest; ++g) {
      const auto generation = branch.find(g);
      if (generation == branch.end()) continue;
      for (const QString& name : generation->second) write(name);
    }
  };
  if (kind == MemberCsvKind::Members) {
    return WriteExportFile(QStringLiteral("族人列表"), MemberCsvHeader(label), "生成excel文件,%1",
                           [&](CsvWriter& writer) {
                             eachGeneration([&](const QString& name) {
                               if (const auto m = ReadMember(data, name))
                                 WriteRowWithMemo(writer, MemberCsvValues(data, *m, true), kMemberMemoColumn);
                             });
                           });
  }
  return WriteExportFile(QStringLiteral("配偶列表"), SpouseCsvHeader(label), "生成excel文件，%1",
                         [&](CsvWriter& writer) {
                           eachGeneration([&](const QString& name) {
                             // One row per spouse, so a member without spouses adds none.
                             for (const struInfo& s : ReadSpouses(data, name))
                               WriteRowWithMemo(writer, SpouseCsvValues(s), kSpouseMemoColumn);
                           });
                         });
}
