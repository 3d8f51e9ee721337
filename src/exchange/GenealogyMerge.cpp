#include "exchange/GenealogyMerge.h"

#include <QFileInfo>
#include <map>
#include <set>
#include <vector>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "store/NameChecks.h"
#include "store/PreparedWrite.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/WriteChecks.h"

namespace {

using Row = QStringList;

const QStringList kTreeColumns = {"name", "sex", "up", "id", "upsex", "upid", "flag"};
const QStringList kMemberColumns = {
    "name",  "sex",     "up",      "upsex",  "gene", "wife",   "listnum", "bdate",
    "date2", "father",  "mother",  "sename", "memo", "brother", "sister", "son",
    "ad",    "ad2",     "marry",   "live",   "guan", "happy",  "love",    "face",
    "name2", "hight",   "weight",  "study",  "statistic", "son2"};
const QStringList kSpouseColumns = {
    "name",  "husband", "marrylist", "gene", "listnum", "bdate", "date2", "father",
    "mother", "sename", "memo",      "brother", "sister", "ad",  "live",  "guan",
    "happy", "love",    "face",      "name2", "hight",  "weight", "study", "name1"};
// Columns that hold numbers: bound as integers (an empty one as NULL).
const std::set<QString> kNumberColumns = {"gene", "listnum", "marrylist"};

// Reads the query's rows, the columns in the given order. False when the
// file cannot be opened or the rows cannot all be read.
bool ReadRows(const QString& file, const QString& sql, const SqlArgs& args,
              const QStringList& columns, std::vector<Row>* rows) {
  CQXDataBase db;
  if (!db.Connection(file) || !db.Open(sql, args)) return false;
  std::vector<int> at;
  for (const QString& c : columns) at.push_back(db.ColumnIndex(c.toUtf8().constData()));
  for (; !db.Eof(); db.MoveNext()) {
    Row row;
    row.reserve(columns.size());
    for (int index : at) row << db.StringAt(index);
    rows->push_back(std::move(row));
  }
  return !db.ReadFailed();
}

std::optional<bool> HasGenealogy(const QString& file, const QString& name) {
  std::vector<Row> rows;
  if (!ReadRows(file, "select name from tre where bname=? limit 1", {name}, {"name"}, &rows))
    return std::nullopt;
  return !rows.empty();
}

QString InsertStatement(const QString& table, const QStringList& columns) {
  return QStringLiteral("insert into %1 (bname,%2) values (?%3)")
      .arg(table, columns.join(u','), QStringLiteral(",?").repeated(columns.size()));
}

SqlArgs RowArgs(const QString& genealogy, const QStringList& columns, const Row& row) {
  SqlArgs args{genealogy};
  for (qsizetype i = 0; i < columns.size(); ++i)
    args.push_back(kNumberColumns.count(columns[i]) ? SqlValue::Number(row[i]) : SqlValue(row[i]));
  return args;
}

// The candidate with "*k" appended until the set does not hold it; the
// marks pile up (X*1, X*1*2, ...).
QString FreeIn(const std::set<QString>& taken, QString candidate) {
  for (int k = 1; taken.count(candidate); ++k) candidate += u'*' + QString::number(k);
  return candidate;
}

class Merge {
 public:
  Merge(const MergeChoice& choice, const MergeProgress& progress)
      : choice_(choice), progress_(progress) {}

  bool Load() {
    const QString& src = choice_.sourceFile;
    std::vector<Row> targetRows, maxId;
    const bool read =
        ReadRows(src, "select name,sex,up,id,upsex,upid,flag  from vtre where bname=? order by gene, id ",
                 {choice_.source}, kTreeColumns, &tree_) &&
        ReadRows(src, "select " + kMemberColumns.join(u',') +
                          " from info where bname=? order by gene, listnum ",
                 {choice_.source}, kMemberColumns, &members_) &&
        ReadRows(src, "select " + kSpouseColumns.join(u',') +
                          " from wife where bname=? order by gene, listnum ",
                 {choice_.source}, kSpouseColumns, &spouses_) &&
        // Every stored name of the target counts as taken, hidden ones too.
        ReadRows(choice_.targetFile, "select name from tre where bname=? ", {choice_.target},
                 {"name"}, &targetRows) &&
        ReadRows(choice_.targetFile, "select max(id) as id  from tre where bname=? ",
                 {choice_.target}, {"id"}, &maxId);
    for (const Row& r : targetRows)
      if (r[0] != choice_.target) targetNames_.insert(r[0]);
    if (!maxId.empty()) maxId_ = WToI(maxId[0][0]);
    return read;
  }

  bool Write(CTransaction& tx) {
    return WriteTree(tx) && WriteMembers(tx) && WriteSpouses(tx);
  }

  // The refusal of the first source member whose name breaks the name rule
  // of the target genealogy, with the name; empty when every name passes.
  QString NameRefusal() const {
    for (const Row& r : tree_) {
      if (r[0] == choice_.source) continue;
      if (const QString refusal = MemberNameRefusal(r[0], choice_.target); !refusal.isEmpty())
        return refusal + QStringLiteral("：") + r[0];
    }
    return {};
  }

 private:
  QString Renamed(const QString& name) const {
    const auto found = renames_.find(name);
    return found != renames_.end() ? found->second : name;
  }
  QString Parent(const QString& up) const {
    const QString parent = Renamed(up);
    return parent == choice_.source ? choice_.target : parent;
  }
  void Progress(const char* format, int n, const QString& name) {
    if (progress_) progress_(QString::fromUtf8(format).arg(n).arg(name));
  }

  bool WriteTree(CTransaction& tx) {
    CPreparedWrite insert(
        tx, "insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values (?,?,?,?,?,?,?,? )");
    int n = 0;
    for (const Row& r : tree_) {
      const QString& name = r[0];
      if (name == choice_.source) continue;
      QString newName = name;
      if (targetNames_.count(name) || issued_.count(name))
        newName = FreeIn(issued_, FreeIn(targetNames_, name));
      renames_[name] = newName;
      issued_.insert(newName);
      const int id = WToI(r[3]) + maxId_;
      const int upid = r[5] == QStringLiteral("-1") ? -1 : WToI(r[5]) + maxId_;
      if (!insert.Exec({choice_.target, newName, r[1], Parent(r[2]), id, r[4], upid, WToI(r[6])}))
        return false;
      Progress("族人基本信息 %1   %2", ++n, name);
    }
    return true;
  }

  bool WriteMembers(CTransaction& tx) {
    CPreparedWrite insert(tx, InsertStatement(QStringLiteral("info"), kMemberColumns));
    int n = 0;
    for (Row r : members_) {
      const QString sourceName = r[0];
      const QString up = r[2];
      r[0] = Renamed(sourceName);
      r[2] = Parent(up);
      if (up == r[9]) r[9] = r[2];  // the father follows his new name
      Progress("族人详细信息 %1   %2", ++n, sourceName);
      if (!insert.Exec(RowArgs(choice_.target, kMemberColumns, r))) return false;
    }
    return true;
  }

  bool WriteSpouses(CTransaction& tx) {
    CPreparedWrite insert(tx, InsertStatement(QStringLiteral("wife"), kSpouseColumns));
    int n = 0;
    for (Row r : spouses_) {
      r[1] = Renamed(r[1]);
      Progress("族人配偶信息 %1   %2", ++n, r[1]);
      if (!insert.Exec(RowArgs(choice_.target, kSpouseColumns, r))) return false;
    }
    return true;
  }

  const MergeChoice& choice_;
  const MergeProgress& progress_;
  std::vector<Row> tree_, members_, spouses_;
  std::set<QString> targetNames_;
  std::set<QString> issued_;
  std::map<QString, QString> renames_;
  int maxId_ = 0;
};

QString Absolute(const QString& file) { return QFileInfo(ResolvePath(file)).absoluteFilePath(); }

}  // namespace

std::optional<QStringList> ListFileGenealogies(const QString& databaseFile) {
  std::vector<Row> rows;
  if (!QFileInfo::exists(Absolute(databaseFile)) ||
      !ReadRows(Absolute(databaseFile), "select distinct  bname from tre ", {}, {"bname"}, &rows))
    return std::nullopt;
  QStringList names;
  for (const Row& r : rows) names << r[0];
  names.sort();
  return names;
}

bool MergeGenealogies(const MergeChoice& given, const MergeProgress& progress) {
  MergeChoice choice = given;
  choice.sourceFile = Absolute(given.sourceFile);
  choice.targetFile = Absolute(given.targetFile);
  for (const QString& file : {choice.sourceFile, choice.targetFile}) {
    if (!QFileInfo::exists(file)) {
      ShowMessage(QStringLiteral("文件不存在：") + QFileInfo(file).fileName(), AppTitle());
      return false;
    }
  }
  // Into itself, a genealogy would hold every member twice.
  if (choice.source == choice.target &&
      QFileInfo(choice.sourceFile).canonicalFilePath() == QFileInfo(choice.targetFile).canonicalFilePath()) {
    ShowMessage(QStringLiteral("不能将家谱合并到它自身！"), AppTitle());
    return false;
  }
  const std::optional<bool> hasSource = HasGenealogy(choice.sourceFile, choice.source);
  const std::optional<bool> hasTarget = HasGenealogy(choice.targetFile, choice.target);
  if (!hasSource || !hasTarget) {
    ShowMessage(QStringLiteral("所选文件不是家谱数据库！"), AppTitle());
    return false;
  }
  if (!*hasSource || !*hasTarget) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"), AppTitle());
    return false;
  }
  Merge merge(choice, progress);
  if (!merge.Load()) {
    ShowUnreadableDatabase();
    return false;
  }
  if (const QString refusal = merge.NameRefusal(); !refusal.isEmpty()) {
    ShowMessage(refusal, AppTitle());
    return false;
  }
  CQXDataBase db;
  if (!db.Connection(choice.targetFile)) return ShowWriteFailure(), false;
  bool committed = false;
  bool changedElsewhere = false;
  {
    CTransaction tx(db);
    // Another copy of the program may have renamed or deleted the target
    // since it was chosen: its members must not come back under the old name.
    std::optional<bool> targetStored;
    if (tx.Active()) {
      CQXDataBase check;
      if (check.Connection(choice.targetFile) &&
          check.Open("select 1 from tre where bname=? limit 1", {choice.target}))
        targetStored = !check.Eof();
    }
    changedElsewhere = targetStored && !*targetStored;
    committed = targetStored && *targetStored && merge.Write(tx) && tx.Commit();
  }
  db.Close();
  if (changedElsewhere) NoteChangedElsewhere();
  if (!committed) ShowWriteFailure();
  return committed;
}

void FinishMergeCommand(const MergeChoice& choice, const std::function<void(const QString&)>& open) {
  if (Absolute(choice.targetFile) == QFileInfo(DatabasePath()).absoluteFilePath() && open)
    open(choice.target);
  ShowMessage(QStringLiteral("族谱合并完成"), AppTitle());
}

bool RunMergeCommand(const MergeChoice& choice, const std::function<void(const QString&)>& open,
                     const MergeProgress& progress) {
  if (!MergeGenealogies(choice, progress)) return false;
  FinishMergeCommand(choice, open);
  return true;
}
