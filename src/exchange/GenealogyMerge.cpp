#include "exchange/GenealogyMerge.h"

#include <QFileInfo>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/DatabaseFileIdentity.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/Utf8Text.h"
#include "platform/WorkingFolder.h"
#include "store/BulkWriteCache.h"
#include "store/NameChecks.h"
#include "store/PreparedWrite.h"
#include "store/QXDataBase.h"
#include "store/ReadSnapshot.h"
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
// Rows sent in one insert statement: fewer runs of a statement for the same
// rows, well below SQLite's limit of places.
constexpr int kTreeRowsPerStatement = 100;
constexpr int kCopiedRowsPerStatement = 32;
// Columns that hold numbers: bound as integers (an empty one as NULL).
const std::set<QString> kNumberColumns = {"gene", "listnum", "marrylist"};

// Reads the query's rows, the columns in the given order. False when the
// file cannot be opened or the rows cannot all be read.
bool ReadRows(const QString& file, const QString& sql, const SqlArgs& args,
              const QStringList& columns, std::vector<Row>* rows) {
  CQXDataBase db;
  if (!db.ReadConnection(file) || !db.Open(sql, args)) return false;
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

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A stored value as the copy writes it: read as text (NULL as ""), and sent
// back as the UTF-8 of that text, so bytes that are no UTF-8 are written as
// U+FFFD. Plain UTF-8 comes through unchanged and takes no trip through
// QString.
class TextOfValue {
 public:
  // Valid until the next call.
  std::string_view Of(std::string_view stored) {
    if (IsPlainUtf8(stored)) return stored;
    utf8_ = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())).toUtf8();
    return {utf8_.constData(), static_cast<std::size_t>(utf8_.size())};
  }

 private:
  QByteArray utf8_;
};

// SqlValue::Number of the value's text: NULL for a blank one, else its
// leading number.
void StoreNumberOf(RunValueSlots& values, std::size_t index, std::string_view stored) {
  if (!IsAscii(stored)) {
    const QString text = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    if (text.trimmed().isEmpty()) return values.StoreNull(index);
    return values.StoreNumber(index, WToI64(text));
  }
  // QChar::isSpace over ASCII: the blank and \t..\r.
  const bool blank = std::all_of(stored.begin(), stored.end(),
                                 [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  if (blank) return values.StoreNull(index);
  values.StoreNumber(index, WToI64Utf8(stored));
}

// The candidate with "*k" appended until the set does not hold it; the
// marks pile up (X*1, X*1*2, ...).
// Names are compared by their UTF-8, which is one to one with their text.
using NameSet = std::unordered_set<std::string>;
std::string FreeIn(const NameSet& taken, std::string candidate) {
  for (int k = 1; taken.count(candidate); ++k) candidate += '*' + std::to_string(k);
  return candidate;
}

struct TreeRow {
  QString name;  // for the name rule and the progress
  std::string nameUtf8, sex, up, upsex;  // as written
  int id = 0;
  int upid = 0;
  bool noUpid = false;  // stored as "-1": stays -1
  int flag = 0;
};

// The source's tree rows are read first (their names decide the renames);
// its member and spouse rows are not held: each is read, given its new names
// and written in turn, in the order the rows are read.
class Merge {
 public:
  Merge(const MergeChoice& choice, const MergeProgress& progress)
      : choice_(choice), progress_(progress) {}

  bool Load() {
    std::vector<Row> targetRows, maxId;
    const bool read = LoadTree() &&
        // Every stored name of the target counts as taken, hidden ones too.
        ReadRows(choice_.targetFile, "select name from tre where bname=? ", {choice_.target},
                 {"name"}, &targetRows) &&
        ReadRows(choice_.targetFile, "select max(id) as id  from tre where bname=? ",
                 {choice_.target}, {"id"}, &maxId);
    targetNames_.reserve(targetRows.size());
    for (const Row& r : targetRows)
      if (r[0] != choice_.target) targetNames_.insert(r[0].toStdString());
    if (!maxId.empty()) maxId_ = WToI(maxId[0][0]);
    return read;
  }

  enum class Outcome { Written, WriteFailed, ReadFailed, MergedTwice };

  Outcome Write(CTransaction& tx) {
    if (const Outcome tree = WriteTree(tx); tree != Outcome::Written) return tree;
    for (const bool members : {true, false}) {
      if (const Outcome copied = members ? WriteMembers(tx) : WriteSpouses(tx); copied != Outcome::Written)
        return copied;
    }
    return Outcome::Written;
  }

  // The refusal of the first source member whose name breaks the name rule
  // of the target genealogy, with the name; empty when every name passes.
  QString NameRefusal() const {
    for (const TreeRow& r : tree_) {
      if (r.name == choice_.source) continue;
      if (const QString refusal = MemberNameRefusal(r.name, choice_.target); !refusal.isEmpty())
        return refusal + QStringLiteral("：") + r.name;
    }
    return {};
  }

 private:
  bool LoadTree() {
    CQXDataBase db;
    if (!db.ReadConnection(choice_.sourceFile) ||
        !db.Open("select name,sex,up,id,upsex,upid,flag  from vtre where bname=? order by gene, id ",
                 {choice_.source}))
      return false;
    TextOfValue text;
    int at[7];
    for (int i = 0; i < 7; ++i) at[i] = db.ColumnIndex(kTreeColumns[i].toUtf8().constData());
    for (; !db.Eof(); db.MoveNext()) {
      TreeRow row;
      row.name = db.StringAt(at[0]);
      row.nameUtf8 = row.name.toStdString();
      row.sex = text.Of(db.TextAt(at[1]));
      row.up = text.Of(db.TextAt(at[2]));
      row.upsex = text.Of(db.TextAt(at[4]));
      row.id = WToIUtf8(db.TextAt(at[3]));
      const std::string_view upid = db.TextAt(at[5]);
      row.noUpid = upid == "-1";
      row.upid = WToIUtf8(upid);
      row.flag = WToIUtf8(db.TextAt(at[6]));
      tree_.push_back(std::move(row));
    }
    return !db.ReadFailed();
  }

  // The same over the UTF-8 of stored names, as the rows are copied.
  std::string_view RenamedUtf8(std::string_view name) {
    key_.assign(name);
    const auto found = renamesUtf8_.find(key_);
    return found == renamesUtf8_.end() ? name : std::string_view(found->second);
  }
  std::string_view ParentUtf8(std::string_view up) {
    const std::string_view parent = RenamedUtf8(up);
    return parent == std::string_view(sourceUtf8_.constData(), static_cast<std::size_t>(sourceUtf8_.size()))
               ? std::string_view(targetUtf8_.constData(), static_cast<std::size_t>(targetUtf8_.size()))
               : parent;
  }
  void Progress(const char* format, int n, const QString& name) {
    if (progress_) progress_(QString::fromUtf8(format).arg(n).arg(name));
  }
  void Progress(const char* format, int n, std::string_view utf8) {
    if (progress_) Progress(format, n, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }

  Outcome WriteTree(CTransaction& tx) {
    CBatchInsert insert(tx, "insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values ",
                        "(?,?,?,?,?,?,?,?)", kTreeRowsPerStatement);
    NameSet issued;
    issued.reserve(tree_.size());
    const std::string target = choice_.target.toStdString();
    int n = 0;
    for (const TreeRow& r : tree_) {
      if (r.name == choice_.source) continue;
      std::string newName = r.nameUtf8;
      if (targetNames_.count(newName) || issued.count(newName)) {
        if (choice_.renameOnConflict) {
          newName = FreeIn(issued, FreeIn(targetNames_, newName));
        } else {
          newName += "重名";
          // The genealogy was merged before: nothing of it is written again.
          if (targetNames_.count(newName) || issued.count(newName)) return Outcome::MergedTwice;
        }
      }
      // The last name a row of the name was given is the name's.
      if (newName != r.nameUtf8)
        renamesUtf8_.insert_or_assign(r.nameUtf8, newName);
      else
        renamesUtf8_.erase(r.nameUtf8);
      const int id = r.id + maxId_;
      const int upid = r.noUpid ? -1 : r.upid + maxId_;
      const bool added = insert.AddStored([&](RunValueSlots& values, std::size_t first) {
        values.StoreUtf8(first, target);
        values.StoreUtf8(first + 1, newName);
        values.StoreUtf8(first + 2, r.sex);
        values.StoreUtf8(first + 3, ParentUtf8(r.up));
        values.StoreNumber(first + 4, id);
        values.StoreUtf8(first + 5, r.upsex);
        values.StoreNumber(first + 6, upid);
        values.StoreNumber(first + 7, r.flag);
      });
      if (!added) return Outcome::WriteFailed;
      issued.insert(std::move(newName));
      Progress("族人基本信息 %1   %2", ++n, r.name);
    }
    return insert.Flush() ? Outcome::Written : Outcome::WriteFailed;
  }

  // Copies the rows of the source genealogy in `table` into the target, in
  // the given order, each first given its new names by `rename`, which
  // receives the row's texts of the columns at `named` (by column, the
  // others empty) and the row's number.
  template <typename Rename>
  Outcome CopyRows(CTransaction& tx, const char* table, const QStringList& columns, const char* order,
                   std::initializer_list<std::size_t> named, Rename rename) {
    CQXDataBase db;
    if (!db.ReadConnection(choice_.sourceFile) ||
        !db.Open("select " + columns.join(u',') + " from " + table + " where bname=? " + order,
                 {choice_.source}))
      return Outcome::ReadFailed;
    const QString head =
        QStringLiteral("insert into %1 (bname,%2) values ").arg(QString::fromUtf8(table), columns.join(u','));
    CBatchInsert insert(tx, head, "(?" + QStringLiteral(",?").repeated(columns.size()) + ")",
                        kCopiedRowsPerStatement);
    enum class Kind { Text, Number, Named };
    std::vector<int> at;
    std::vector<Kind> kinds;
    for (const QString& c : columns) {
      at.push_back(db.ColumnIndex(c.toUtf8().constData()));
      kinds.push_back(kNumberColumns.count(c) ? Kind::Number : Kind::Text);
    }
    for (const std::size_t i : named) kinds[i] = Kind::Named;
    const QByteArray targetBytes = choice_.target.toUtf8();
    const std::string_view target(targetBytes.constData(), static_cast<std::size_t>(targetBytes.size()));
    std::vector<std::string> texts(columns.size());
    TextOfValue text;
    int n = 0;
    for (; !db.Eof(); db.MoveNext()) {
      const bool added = insert.AddStored([&](RunValueSlots& values, std::size_t first) {
        values.StoreUtf8(first, target);
        for (std::size_t i = 0; i < at.size(); ++i) {
          const std::string_view stored = db.TextAt(at[i]);
          switch (kinds[i]) {
            case Kind::Number: StoreNumberOf(values, first + i + 1, stored); break;
            case Kind::Text: values.StoreUtf8(first + i + 1, text.Of(stored)); break;
            case Kind::Named: texts[i].assign(text.Of(stored)); break;
          }
        }
        rename(texts, ++n);
        for (const std::size_t i : named) values.StoreUtf8(first + i + 1, texts[i]);
      });
      if (!added) return Outcome::WriteFailed;
    }
    if (db.ReadFailed()) return Outcome::ReadFailed;
    return insert.Flush() ? Outcome::Written : Outcome::WriteFailed;
  }

  Outcome WriteMembers(CTransaction& tx) {
    // name (0), up (2) and father (9) of kMemberColumns
    return CopyRows(tx, "info", kMemberColumns, "order by gene, listnum ", {0, 2, 9},
                    [this](std::vector<std::string>& r, int n) {
                      Progress("族人详细信息 %1   %2", n, r[0]);
                      r[0] = RenamedUtf8(r[0]);
                      const std::string up = r[2];
                      r[2] = ParentUtf8(up);
                      if (up == r[9]) r[9] = r[2];  // the father follows his new name
                    });
  }

  Outcome WriteSpouses(CTransaction& tx) {
    // husband (1) of kSpouseColumns
    return CopyRows(tx, "wife", kSpouseColumns, "order by gene, listnum ", {1},
                    [this](std::vector<std::string>& r, int n) {
                      r[1] = RenamedUtf8(r[1]);
                      Progress("族人配偶信息 %1   %2", n, r[1]);
                    });
  }

  const MergeChoice& choice_;
  const MergeProgress& progress_;
  std::vector<TreeRow> tree_;
  NameSet targetNames_;
  // The names the merge changes, and the buffer a name is looked up in.
  std::unordered_map<std::string, std::string> renamesUtf8_;
  std::string key_;
  const QByteArray sourceUtf8_ = choice_.source.toUtf8();
  const QByteArray targetUtf8_ = choice_.target.toUtf8();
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
  for (const QString& file : {choice.sourceFile, choice.targetFile}) {
    // The files SQLite keeps beside the database are no database.
    const DatabaseFileRole role = RoleOfFile(file);
    if (role == DatabaseFileRole::Companion) {
      ShowMessage(QStringLiteral("所选文件不是家谱数据库！"), AppTitle());
      return false;
    }
    // The working database under another name (a hard link a backup or
    // sync tool made): opened by that name it gets a log and shared memory
    // of its own, and its writers and those of systeminfo.db no longer wait
    // for each other. Told apart by the file itself, device and inode.
    if (role == DatabaseFileRole::Database &&
        QFileInfo(file).canonicalFilePath() != QFileInfo(DatabasePath()).canonicalFilePath()) {
      ShowMessage(QStringLiteral("所选文件就是当前数据库，请直接选择 systeminfo.db！"), AppTitle());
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
  CQXDataBase db;
  if (!db.Connection(choice.targetFile)) return ShowWriteFailure(), false;
  enum class Stop { None, Unreadable, Missing, Refused, MergedTwice };
  Stop stop = Stop::None;
  QString refusal;
  bool committed = false;
  bool changedElsewhere = false;
  {
    // The copy adds to every index of three tables at places all over them:
    // a larger page cache keeps those pages in memory until the commit. The
    // indexes' pages of two 50,000-member genealogies fit in a few tens of
    // megabytes; more only allocates a buffer for every page (measured
    // slower).
    const CBulkWriteCache cache(db, 24 * 1024);
    CTransaction tx(db);
    // What the copy depends on is read inside its transaction: another copy
    // of the program may have renamed or deleted the target, added members
    // to it (their ids and names are taken) or changed the source since
    // they were chosen. The source's rows are one state of its file: of the
    // target's file they are read inside this transaction, of another file
    // inside one read of it.
    std::optional<bool> targetStored;
    if (tx.Active()) targetStored = HasGenealogy(choice.targetFile, choice.target);
    changedElsewhere = targetStored && !*targetStored;
    if (targetStored && *targetStored) {
      const CReadSnapshot source(choice.sourceFile);
      const std::optional<bool> sourceStored = HasGenealogy(choice.sourceFile, choice.source);
      if (!sourceStored || !merge.Load()) {
        stop = Stop::Unreadable;
      } else if (!*sourceStored) {
        stop = Stop::Missing;
      } else if (refusal = merge.NameRefusal(); !refusal.isEmpty()) {
        stop = Stop::Refused;
      } else {
        const Merge::Outcome written = merge.Write(tx);
        if (written == Merge::Outcome::ReadFailed) stop = Stop::Unreadable;
        if (written == Merge::Outcome::MergedTwice) stop = Stop::MergedTwice;
        committed = written == Merge::Outcome::Written && tx.Commit();
      }
    }
  }
  db.Close();
  switch (stop) {
    case Stop::Unreadable: ShowUnreadableDatabase(); return false;
    case Stop::Missing: ShowMessage(QStringLiteral("原家谱不存在，请重新填写"), AppTitle()); return false;
    case Stop::Refused: ShowMessage(refusal, AppTitle()); return false;
    case Stop::MergedTwice: ShowMessage(QStringLiteral("家谱不能重复合并"), AppTitle()); return false;
    case Stop::None: break;
  }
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
