#include "exchange/MemberCsvImport.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "exchange/CompactTextSet.h"
#include "exchange/DecodedTextArena.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvLineFields.h"
#include "exchange/TextKeyedTable.h"
#include "store/NameChecks.h"
#include "platform/LargePageHeap.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/BulkWriteCache.h"
#include "store/DeferredIndexes.h"
#include "store/PreparedWrite.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

bool CheckGenealogyOpenForExchange(const CTreeListData& data) {
  if (data.IsGenealogyOpen()) return true;
  ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

namespace {

// Fields of a member line, in file order.
enum MemberField {
  kName, kSex, kWife, kFather, kGrandfather, kMother, kGene, kSename, kRank, kBrother,
  kSister, kSon, kBirthDate, kDeathDate, kAddress, kBurial, kContact, kNation, kBirthPlace,
  kCourtesy, kStyleName, kNativePlace, kFormerName, kMarriage, kOccupation, kEducation,
  kMemo, kHeir, kStatistic
};

const std::vector<CsvFieldRule>& MemberRules() {
  static const std::vector<CsvFieldRule> rules = {
      {"第%1行,请填族人名称！", nullptr},     {"第%1行,请填族人性别！", nullptr},
      {"第%1行,请填族人配偶！", nullptr},     {"第%1行,请填族人父亲！", nullptr},
      {"第%1行,请填族人祖父！", nullptr},     {"第%1行,请填族人母亲！", nullptr},
      {"第%1行,请填族人世代！", "第%1行,世代请填数字！"},
      {"第%1行,请填族人字辈！", nullptr},
      {"第%1行,请填族人排行！", "第%1行,排行请填数字！"},
      {"第%1行,请填族人兄弟！", nullptr},     {"第%1行,请填族人姐妹！", nullptr},
      {"第%1行,请填族人子女！", nullptr},     {"第%1行,请填族人出生日期！", nullptr},
      {"第%1行,请填族人纪念日期！", nullptr}, {"第%1行,请填族人家庭地址！", nullptr},
      {"第%1行,请填族人葬于！", nullptr},     {"第%1行,请填族人%2！", nullptr},
      {"第%1行,请填族人民族！", nullptr},     {"第%1行,请填族人出生地址！", nullptr},
      {"第%1行,请填族人字！", nullptr},       {"第%1行,请填族人号！", nullptr},
      {"第%1行,请填族人籍贯！", nullptr},     {"第%1行,请填族人曾用名！", nullptr},
      {"第%1行,请填族人婚姻！", nullptr},     {"第%1行,请填族人职业！", nullptr},
      {"第%1行,请填族人学历！", nullptr},     {"第%1行,请填其他信息！", nullptr},
      {"第%1行,请填继嗣信息！", nullptr},     {"第%1行,请填统计信息！", nullptr},
  };
  return rules;
}

// Fields of a spouse line, in file order.
enum SpouseField {
  kSpName, kSpHusband, kSpOrder, kSpTitle, kSpGene, kSpFather, kSpMother, kSpSename, kSpRank,
  kSpBrother, kSpSister, kSpBirthDate, kSpDeathDate, kSpAddress, kSpContact, kSpNation,
  kSpBurial, kSpFormerName, kSpStyleName, kSpNativePlace, kSpCourtesy, kSpOccupation,
  kSpEducation, kSpMemo
};

const std::vector<CsvFieldRule>& SpouseRules() {
  static const std::vector<CsvFieldRule> rules = {
      {"第%1行,请填配偶名称！", nullptr},
      {"第%1行,请填族人名称！", nullptr, "第%1行,族人不存在！"},
      {"第%1行,请填配偶房号！", nullptr},     {"第%1行,请填配偶封号！", nullptr},
      {"第%1行,请填配偶世代！", "第%1行,世代请填数字！"},
      {"第%1行,请填配偶父亲！", nullptr},     {"第%1行,请填配偶母亲！", nullptr},
      {"第%1行,请填配偶字辈！", nullptr},
      {"第%1行,请填配偶排行！", "第%1行,排行请填数字！"},
      {"第%1行,请填配偶兄弟！", nullptr},     {"第%1行,请填配偶姐妹！", nullptr},
      {"第%1行,请填配偶出生日期！", nullptr}, {"第%1行,请填配偶纪念日期！", nullptr},
      {"第%1行,请填配偶出生地址！", nullptr}, {"第%1行,请填配偶%2！", nullptr},
      {"第%1行,请填配偶民族！", nullptr},     {"第%1行,请填配偶安葬地址！", nullptr},
      {"第%1行,请填配偶曾用名！", nullptr},   {"第%1行,请填配偶号！", nullptr},
      {"第%1行,请填配偶籍贯！", nullptr},     {"第%1行,请填配偶字！", nullptr},
      {"第%1行,请填族人职业！", nullptr},     {"第%1行,请填族人学历！", nullptr},
      {"第%1行,请填其他信息！", nullptr},
  };
  return rules;
}

// The line-break mark "T" of older files back to a line break. A quoted
// memo holds its line breaks as they are, and its "T" is a letter. `spare`
// holds the text when it changes.
std::string_view ExpandLineBreakMarks(const CsvRecordUtf8& record, std::size_t field, std::string* spare) {
  const std::string_view memo = record.fields[field];
  if (record.Quoted(field) || memo.find('T') == std::string_view::npos) return memo;
  spare->clear();
  for (const char c : memo) {
    if (c == 'T') {
      spare->append("\r\n");
    } else {
      spare->push_back(c);
    }
  }
  return *spare;
}

// The full-width comma of a spouse list as an ASCII one; `spare` holds the
// text when it changes.
std::string_view WithAsciiCommas(std::string_view text, std::string* spare) {
  static constexpr std::string_view kFullWidthComma = "\uFF0C";
  if (text.find(kFullWidthComma) == std::string_view::npos) return text;
  spare->clear();
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, kFullWidthComma.size()) == kFullWidthComma) {
      spare->push_back(',');
      at += kFullWidthComma.size();
    } else {
      spare->push_back(text[at++]);
    }
  }
  return *spare;
}

// A tre id as the import keeps it: a number, or none for a stored member
// whose id is empty. Sixteen bytes where a SqlValue takes forty, for every
// member of a long file.
using TreeId = std::optional<std::int64_t>;

SqlValue TreeIdValue(const TreeId& id) { return id ? SqlValue(*id) : SqlValue(nullptr); }
// The id of a stored text, as SqlValue::Number reads it.
TreeId TreeIdOf(const QString& text) { return text.trimmed().isEmpty() ? TreeId() : TreeId(WToI64(text)); }

// What a parent match reads of a member: a genealogy member or one
// imported before from the same file.
struct ParentCandidate {
  QString name;
  TreeId id;
  QString up;
  QString sex;
  QString wife;
  int gene = 0;
  // The next candidate of the same trimmed name, in the order of their
  // stored names.
  ParentCandidate* next = nullptr;
  // Members naming him as their parent were added: his row is marked as
  // having children.
  bool toMark = false;
  // One of the file's members, whose tre row is written at the end.
  bool imported = false;
  // A genealogy member read, inside the import's transaction, still stored
  // under his name with the id and parent this copy shows.
  bool stored = false;

  static ParentCandidate Of(const struInfo& record) {
    return {record.name, TreeIdOf(record.id), record.up, record.sex, record.wife, WToI(record.gene)};
  }

  // The first of the chain from `first` that can be the parent of a member
  // of the generation with that grandfather or mother.
  static ParentCandidate* Match(ParentCandidate* first, const QString& grandfather,
                                const QString& mother, int generation) {
    for (ParentCandidate* r = first; r; r = r->next) {
      if (r->gene + 1 != generation) continue;
      if (!grandfather.isEmpty()) {
        if (QStringView(r->up).trimmed() != QStringView(grandfather).trimmed()) continue;
      } else if (!mother.isEmpty() && r->wife != mother) {
        continue;
      }
      return r;
    }
    return nullptr;
  }

  // Puts the candidate into the chain at `head`, after every candidate
  // whose name does not sort after its own, so the first that matches is
  // the one a walk of the members in name order would find.
  void JoinChain(ParentCandidate** head) {
    ParentCandidate** at = head;
    while (*at && !((*at)->name > name)) at = &(*at)->next;
    next = *at;
    *at = this;
  }
};

// A member of the file: a parent candidate for later lines and the parent
// his tre row names (none: the genealogy), which is written once the file is
// read, when whether he has children is known.
struct ImportedMember : ParentCandidate {
  const ParentCandidate* parent = nullptr;
};

// What the import knows of one name: one table for every question it asks
// of a name, so a line costs two look-ups: its father's name and its own.
struct NameUse {
  // Members whose trimmed name this is: the genealogy's and those imported
  // before from the file. The records must stay where they are.
  ParentCandidate* genealogy = nullptr;
  ParentCandidate* imported = nullptr;
  // A stored member bears exactly this name.
  bool taken = false;
  // The first of the stored rows of exactly this name (an index into the
  // import's list of them), none: -1.
  std::int32_t storedRows = -1;
};

// A stored tre row of the genealogy, by its rowid, and the next of the same
// name.
struct StoredRow {
  std::int64_t rowid;
  std::int32_t next;
};

bool ReadImportFile(const QString& path, QByteArray* text) {
  QString error;
  if (ReadCsvFileUtf8(path, text, &error)) return true;
  ShowMessage(error, AppTitle());
  return false;
}

// The member import of one file, inside one transaction.
class MemberImport {
 public:
  MemberImport(CTreeListData& data, CTransaction& tx, CBulkWriteCache& cache)
      : data_(data),
        tx_(tx),
        cache_(cache),
        insertTree_(tx, "insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values ",
                    "(?,?,?,?,?,?,?,?)", kRowsPerInsert),
        insertInfo_(tx,
                    "insert into info (bname,name,sex,up,upsex,father,mother,gene,listnum, "
                    "brother,sister,son,bdate,date2,ad,ad2,memo,wife,sename, marry,happy,live,love,"
                    "name2,face, hight,weight,guan,study, son2, statistic ) values ",
                    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", kRowsPerInsert),
        markParent_(tx, " update tre  set flag= 1 where rowid=? ") {}

  // `lines`: about how many members the file holds.
  bool Prepare(qsizetype lines) {
    rowKeys_.Reserve(static_cast<std::size_t>(lines));
    names_.Reserve(static_cast<std::size_t>(lines) + data_.theMemberMap.size());
    for (const auto& [name, record] : data_.theMemberMap) {
      ParentCandidate& member = genealogyMembers_.emplace_back(ParentCandidate::Of(record));
      member.JoinChain(&names_[member.name.trimmed()].genealogy);
    }
    // Names of every stored member, those the open options hide included,
    // and whether the members this copy shows are stored as it shows them.
    const bool read = ForEachRow("select rowid as r, name, id, up from tre where bname=? ", {data_.GenealogyName()},
                                 [&](CQXDataBase& row) {
                                   const QString name = row.GetString("name");
                                   NameUse& use = names_[name];
                                   use.taken = true;
                                   // A rowid may pass what an int holds.
                                   storedRows_.push_back({row.GetString("r").toLongLong(), use.storedRows});
                                   use.storedRows = static_cast<std::int32_t>(storedRows_.size() - 1);
                                   maxId_ = std::max(maxId_, row.GetIntValue("id"));
                                   NoteStored(name, row);
                                 });
    maxId_ = std::max(maxId_, data_.theMaxMemberId);
    if (!read) return tx_.Fail();
    indexes_.emplace(tx_, QStringList{QStringLiteral("tre"), QStringLiteral("info")}, lines);
    // With the indexes set aside the rows are appended and the indexes built
    // afresh at the end, so few pages are touched twice: a page cache of a
    // few megabytes keeps them, where a larger one only allocates a fresh
    // buffer for every page the import writes (measured slower). Indexes
    // kept take rows all over them and keep the larger cache.
    if (indexes_->SetAside()) cache_.Resize(4 * 1024);
    return tx_.Active();
  }

  // False with the line's message when it is refused, or when a write failed.
  bool ImportLine(const CsvRecordUtf8& record, QString* message) {
    if (!CheckCsvFields(record.fields, record.line, MemberRules(), data_.m_strContactLabel, message))
      return false;
    // The fields as UTF-8, read where they stand and bound as they are; the
    // texts the parent search and the names compare are decoded once into
    // the arena, where the members kept for later lines point.
    const std::vector<std::string_view>& f = record.fields;
    const QString fieldName = texts_.Decode(f[kName]);
    // A file's member comes in by the name rule of add: the line is named
    // and the whole file refused.
    if (const QString refusal = MemberNameRefusal(fieldName, data_.GenealogyName()); !refusal.isEmpty()) {
      *message = QStringLiteral("第%1行,").arg(record.line) + refusal;
      return false;
    }
    const std::string_view wifeUtf8 = WithAsciiCommas(f[kWife], &wifeSpare_);
    const std::string_view memo = ExpandLineBreakMarks(record, kMemo, &memoSpare_);
    const int generation = WToIUtf8(f[kGene]);
    const QString father = texts_.Decode(f[kFather]);
    const QString grandfather = texts_.Decode(f[kGrandfather]);
    const QString mother = texts_.Decode(f[kMother]);

    // A line whose fields read the same as an earlier line's, joined, is
    // left out.
    rowKey_.clear();
    const QString gene = texts_.Decode(f[kGene]);
    for (const QString* field : {&fieldName, &father, &grandfather, &gene, &mother})
      rowKey_.append(reinterpret_cast<const char16_t*>(field->constData()), static_cast<std::size_t>(field->size()));
    if (!rowKeys_.Insert(QStringView(rowKey_))) return true;
    const QString sex = texts_.Decode(f[kSex]);
    const QString wife = texts_.Decode(wifeUtf8);

    ParentCandidate* parent = nullptr;
    int state = 0;
    const bool strongKey = !grandfather.isEmpty() || !mother.isEmpty();
    auto take = [&](ParentCandidate* p) {
      parent = p;
      state = strongKey ? 1 : 2;
    };
    // A genealogy member found bears the father's trimmed name, so both
    // searches read the same entry.
    // An empty father names nobody: such a line goes under the genealogy.
    const QString fatherKey = father.trimmed();
    if (const NameUse* use = fatherKey.isEmpty() ? nullptr : names_.Find(fatherKey)) {
      if (ParentCandidate* p =
              ParentCandidate::Match(use->genealogy, grandfather, mother, generation))
        take(p);
      if (state != 1) {
        if (ParentCandidate* p =
                ParentCandidate::Match(use->imported, grandfather, mother, generation))
          take(p);
      }
    }
    // Another copy of the program may have renamed, moved or deleted the
    // genealogy's member since this copy read him: no child of his is
    // written under a name or an id the genealogy no longer holds.
    if (parent && !parent->imported && !parent->stored) {
      NoteChangedElsewhere();
      return tx_.Fail();
    }
    const QString& upsex = parent ? parent->sex : data_.m_strMale;  // the parent's own sex
    const QString& fatherName = parent ? parent->name : father;
    const QString& genealogy = data_.GenealogyName();
    const bool underRoot = father.isEmpty() || !parent;
    const QString& up = underRoot ? genealogy : fatherName;
    // A parent of the file has his row written marked; the others' rows
    // are marked once every row is in.
    if (bool& mark = underRoot ? rootToMark_ : parent->toMark; !mark) {
      mark = true;
      if (underRoot || !parent->imported) parentsToMark_.push_back(up);
    }

    // What later lines read of him: his name taken, and he a parent
    // candidate under his trimmed name.
    const TreeId id(++maxId_);
    QString name = fieldName;
    const QString trimmed = name.trimmed();
    NameUse* use = &names_[trimmed];
    if (use->taken) {
      name = NumberedName(trimmed);
      use = &names_[name];
      use->taken = true;
    } else if (trimmed.size() != name.size()) {
      names_[name].taken = true;
      use = &names_[trimmed];
    } else {
      use->taken = true;
    }
    ImportedMember& member = importedMembers_.emplace_back();
    static_cast<ParentCandidate&>(member) = {name, id, fatherName, sex, wife, generation};
    member.imported = true;
    member.parent = parent;
    member.JoinChain(&use->imported);

    const bool written =
        insertInfo_.Add({genealogy, name, f[kSex], up, upsex, upsex == data_.m_strMale ? up : mother,
                         f[kMother], generation, WToIUtf8(f[kRank]), f[kBrother], f[kSister], f[kSon],
                         f[kBirthDate], f[kDeathDate], f[kAddress], f[kBurial], memo, wifeUtf8,
                         f[kSename], f[kMarriage], f[kBirthPlace], f[kContact], f[kNation],
                         f[kCourtesy], f[kStyleName], f[kNativePlace], f[kFormerName],
                         f[kOccupation], f[kEducation], f[kHeir], f[kStatistic]});
    if (!written) return false;
    KeepSchemaPages(++count_);
    return true;
  }

  // Sends the info rows still held, marks the genealogy's parents (by the
  // rows read at the start, so no index is needed and their pages are
  // changed before the file's rows follow them), sends the tre rows and
  // builds the indexes set aside.
  bool Finish() {
    if (!insertInfo_.Flush() || !MarkParents()) return false;
    const QString& genealogy = data_.GenealogyName();
    int rows = 0;
    for (const ImportedMember& m : importedMembers_) {
      const int flag = m.toMark ? 1 : 0;
      const SqlValue id = TreeIdValue(m.id);
      // As the line's info row: under his parent, or under the genealogy
      // as a son.
      const SqlValue upid = TreeIdValue(m.parent ? m.parent->id : TreeId(-1));
      const QString& up = m.parent ? m.parent->name : genealogy;
      const QString& upsex = m.parent ? m.parent->sex : data_.m_strMale;
      if (!insertTree_.Add({genealogy, m.name, m.sex, up, id, upsex, upid, flag})) return false;
      KeepSchemaPages(++rows);
    }
    return insertTree_.Flush() && (!indexes_ || indexes_->Rebuild());
  }
  int Count() const { return count_; }
  CTransaction& Transaction() { return tx_; }

 private:
  // The trimmed name, which somebody bears, with the first "*N" that
  // neither the genealogy nor this import has given.
  QString NumberedName(const QString& trimmed) const {
    for (int n = 1;; ++n) {
      const QString candidate = trimmed + u'*' + QString::number(n);
      const NameUse* found = names_.Find(candidate);
      if (!found || !found->taken) return candidate;
    }
  }

  // A stored tre row: the genealogy member this copy shows under its name
  // is stored as shown when the row has his id and parent.
  void NoteStored(const QString& name, CQXDataBase& row) {
    const NameUse* use = names_.Find(name.trimmed());
    for (ParentCandidate* r = use ? use->genealogy : nullptr; r; r = r->next) {
      if (r->name != name) continue;
      r->stored = r->stored || (r->id == TreeIdOf(row.GetString("id")) && r->up == row.GetString("up"));
    }
  }

  // Every stored row bearing the name of a parent to mark.
  bool MarkParents() {
    for (const QString& parent : parentsToMark_) {
      const NameUse* use = names_.Find(parent);
      for (std::int32_t at = use ? use->storedRows : -1; at >= 0; at = storedRows_[static_cast<std::size_t>(at)].next)
        if (!markParent_.Exec({storedRows_[static_cast<std::size_t>(at)].rowid})) return false;
    }
    parentsToMark_.clear();
    return true;
  }

  // Every few hundred rows, while the indexes are set aside.
  void KeepSchemaPages(int rows) {
    if (indexes_ && rows % kRowsPerSchemaRead == 0) indexes_->KeepSchemaPages();
  }

  CTreeListData& data_;
  CTransaction& tx_;
  CBulkWriteCache& cache_;
  // Rows go to the tables many to a statement.
  static constexpr int kRowsPerInsert = 32;
  // Fewer pages than the cache holds even when every row fills pages.
  static constexpr int kRowsPerSchemaRead = 256;
  CBatchInsert insertTree_;
  CBatchInsert insertInfo_;
  CPreparedWrite markParent_;
  // The texts of the file's lines that are kept (the names, parents and
  // members below point into it), and the fields of a line that changed.
  DecodedTextArena texts_;
  // The tables' indexes, set aside while a large file's rows go in.
  std::optional<CDeferredIndexes> indexes_;
  // The names of the genealogy's rows marked as having children at the end.
  std::vector<QString> parentsToMark_;
  std::vector<StoredRow> storedRows_;
  bool rootToMark_ = false;
  // Deques, so the records stay where the chains point to them.
  std::deque<ParentCandidate> genealogyMembers_;
  std::deque<ImportedMember> importedMembers_;
  TextKeyedTable<NameUse> names_;
  CompactTextSet rowKeys_;
  std::u16string rowKey_;
  std::string wifeSpare_;
  std::string memoSpare_;
  int maxId_ = 0;
  int count_ = 0;
};

// The spouse import of one file, inside one transaction.
class SpouseImport {
 public:
  SpouseImport(CTreeListData& data, CTransaction& tx, CBulkWriteCache& /*cache*/) : data_(data), tx_(tx) {}

  bool Prepare(qsizetype /*lines*/) { return true; }

  bool ImportLine(const CsvRecordUtf8& record, QString* message) {
    if (!CheckCsvFields(record.fields, record.line, SpouseRules(), data_.m_strContactLabel, message,
                        [this](std::string_view member) {
                          return data_.theMemberMap.count(QString::fromUtf8(member.data(), qsizetype(member.size()))) != 0;
                        }))
      return false;
    // A few lines a member: the fields as text.
    QStringList f;
    for (const std::string_view field : record.fields)
      f.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
    // The husband as this copy shows him, read inside the transaction:
    // another copy may have renamed or deleted him since.
    if (!husbands_.count(f[kSpHusband]) && !StillAsShown(data_, {f[kSpHusband]})) return tx_.Fail();
    if (f[kSpOrder].isEmpty()) f[kSpOrder] = QStringLiteral("1");
    std::string memo;
    const std::string_view memoUtf8 = ExpandLineBreakMarks(record, kSpMemo, &memo);
    f[kSpMemo] = QString::fromUtf8(memoUtf8.data(), qsizetype(memoUtf8.size()));
    const QString& genealogy = data_.GenealogyName();
    const bool written =
        tx_.Exec("delete from wife where bname =? and name =? and husband= ? ",
                 {genealogy, f[kSpName], f[kSpHusband]}) &&
        tx_.Exec("insert into wife (bname,name,husband,marrylist,name1, gene,father,mother,sename,"
                 "listnum, brother,sister,bdate,date2,ad,live,love,happy,weight,face, hight,name2,"
                 "guan,study , memo) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,? )",
                 {genealogy, f[kSpName], f[kSpHusband], WToI(f[kSpOrder]), f[kSpTitle],
                  WToI(f[kSpGene]), f[kSpFather], f[kSpMother], f[kSpSename], WToI(f[kSpRank]),
                  f[kSpBrother], f[kSpSister], f[kSpBirthDate], f[kSpDeathDate], f[kSpAddress],
                  f[kSpContact], f[kSpNation], f[kSpBurial], f[kSpFormerName], f[kSpStyleName],
                  f[kSpNativePlace], f[kSpCourtesy], f[kSpOccupation], f[kSpEducation], f[kSpMemo]});
    if (!written) return false;
    husbands_.insert(f[kSpHusband]);
    ++count_;
    return true;
  }

  // Every husband's spouse list from his spouse rows.
  bool Finish() {
    for (const QString& husband : husbands_)
      if (!data_.WriteSpouseColumn(tx_, husband)) return false;
    return true;
  }

  int Count() const { return count_; }
  CTransaction& Transaction() { return tx_; }

 private:
  CTreeListData& data_;
  CTransaction& tx_;
  std::set<QString> husbands_;
  int count_ = 0;
};

// Heap room kept for an import, per byte of its file.
constexpr std::size_t kHeapRoomPerFileByte = 5;

// Reads the genealogy again after a committed import.
void ReloadGenealogy(CTreeListData& data) { data.OpenGenealogy(); }

// Runs one import over the data lines of the file's text: every line
// through importLine inside one transaction. A refused line shows its
// message, a failed write the save-failed message; either leaves the
// database as it was.
template <typename Importer>
bool RunImport(CTreeListData& data, const QByteArray& text, Importer& importer, const ImportProgress& progress) {
  // The fields point into the text, which outlives the importer.
  CsvRecordReaderUtf8 reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  CsvRecordUtf8 record;
  reader.Next(&record);  // the header
  QString refusal;
  bool refused = false;
  bool committed = false;
  {
    CTransaction& tx = importer.Transaction();
    bool ok = tx.Active() && importer.Prepare(text.count('\n'));
    while (ok && reader.Next(&record)) {
      if (!importer.ImportLine(record, &refusal)) {
        refused = !refusal.isEmpty();
        ok = false;
      } else if (progress) {
        // The line's index in the file, the header being line 0.
        progress(QStringLiteral("批量处理,行%1").arg(record.line - 1));
      }
    }
    ok = ok && importer.Finish();
    committed = ok ? tx.Commit() : (tx.Rollback(), false);
  }
  if (progress) progress(QString());
  if (refused) {
    ShowMessage(refusal, AppTitle());
    return false;
  }
  if (!committed) ReportFailedWrite(data);
  return committed;
}

// The import of a file by one importer in its own transaction; the number
// of lines it wrote when it committed, nothing otherwise.
template <typename Importer>
std::optional<int> ImportInOneTransaction(CTreeListData& data, const QString& path,
                                          const ImportProgress& progress = {}) {
  // The file's text, what the import keeps of each line and SQLite's pages
  // come to a few times the file's size.
  const LargePageHeapRoom room(static_cast<std::size_t>(std::max<qint64>(QFileInfo(path).size(), 0)) *
                               kHeapRoomPerFileByte);
  // Read first, so the text outlives everything that holds its fields.
  QByteArray text;
  if (!ReadImportFile(path, &text)) return std::nullopt;
  CQXDataBase db;
  if (!db.Connection()) return ShowWriteFailure(), std::nullopt;
  CBulkWriteCache cache(db);
  CTransaction tx(db);
  // Another copy of the program may have renamed or deleted the genealogy.
  if (!StillAsShown(data, tx)) {
    tx.Rollback();
    ReportFailedWrite(data);
    return std::nullopt;
  }
  Importer importer(data, tx, cache);
  if (!RunImport(data, text, importer, progress)) return std::nullopt;
  return importer.Count();
}

}  // namespace

bool ImportMembersIntoDatabase(CTreeListData& data, const QString& path, int* imported,
                               const ImportProgress& progress) {
  if (imported) *imported = 0;
  if (!CheckGenealogyOpenForExchange(data)) return false;
  const std::optional<int> count = ImportInOneTransaction<MemberImport>(data, path, progress);
  if (!count) return false;
  if (imported) *imported = *count;
  return true;
}

bool ImportMembersFromCsv(CTreeListData& data, const QString& path, int* imported, const ImportProgress& progress) {
  if (!ImportMembersIntoDatabase(data, path, imported, progress)) return false;
  ReloadGenealogy(data);
  return true;
}

bool ImportMembersFromChosenCsv(CTreeListData& data, const std::function<QString()>& choose, int* imported,
                                const ImportProgress& progress) {
  if (imported) *imported = 0;
  if (!CheckGenealogyOpenForExchange(data)) return false;
  const QString path = choose ? choose() : QString();
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral("请选择批量族谱文件！"), AppTitle());
    return false;
  }
  return ImportMembersFromCsv(data, path, imported, progress);
}

bool ImportSpousesFromCsv(CTreeListData& data, const QString& path, int* imported) {
  if (imported) *imported = 0;
  if (!CheckGenealogyOpenForExchange(data)) return false;
  const std::optional<int> count = ImportInOneTransaction<SpouseImport>(data, path);
  if (!count) return false;
  if (imported) *imported = *count;
  ShowMessage(QStringLiteral("配偶资料录进数据库成功，请重新打开家谱！"), AppTitle());
  ReloadGenealogy(data);
  return true;
}
