/*
 * Copies one genealogy from the remote database into the local one, replacing the local rows of
 * that name in the tables tre, info and listinfo. The persons are fetched as text, then planned
 * into local members with unique names, parent links and generations, and only then written in a
 * single transaction. After the commit the fetched values also go to a CSV file and the genealogy
 * is opened in the tree. Persons and planned members are two lists joined by index, so neither may
 * be reordered or filtered alone.
 */
#include "exchange/NetDownload.h"

#include <QDateTime>
#include <QDir>
#include <map>
#include <set>

#include "exchange/AdoConnection.h"
#include "exchange/CsvFile.h"
#include "exchange/NetDatabaseSession.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "store/DefaultRows.h"
#include "store/NameChecks.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

// The pid order matters to the planning: it decides which of two persons of the same name keeps it
// bare, and whether a parent is placed before its child.
const QString kPersonsSql = QStringLiteral(
    " select pid, parentid, pname , sex, birthday, deathday, ancestralhome, birthplace, address, "
    "spouse, lineage, generation, rank, father, sun, profession, honour, memo , photo from  "
    "tb_person where gid = ? and  isDelete = 0 order  by  pid ");

// A name not yet taken in the download: the name itself, else the name with
// the first free "*N".
QString UniqueName(const QString& name, std::set<QString>& taken, std::map<QString, int>& counts) {
  if (taken.insert(name).second) return name;
  // The counter stays with the name between calls, so the search goes on after the last number
  // tried. Three persons named A become A, A*1 and A*2; if a person really named A*1 came before
  // them, that number is skipped and they become A, A*2 and A*3.
  int& n = counts[name];
  for (;;) {
    const QString candidate = name + u'*' + QString::number(++n);
    if (taken.insert(candidate).second) return candidate;
  }
}

}  // namespace

// Returns nothing when the query fails, but an empty list when it succeeds without rows, so the
// caller can tell an error from a genealogy without persons.
std::optional<std::vector<NetPerson>> FetchNetPersons(CAdoConnection& connection, int gid) {
  NetResult result;
  if (!connection.Query(kPersonsSql, {gid}, result)) return std::nullopt;
  std::vector<NetPerson> persons;
  persons.reserve(result.rows.size());
  // These column positions pair by index with the field pointers in the loop below. A new text
  // column has to be added to both arrays at the same place, or the values land in the wrong
  // fields.
  const int c[] = {result.Column("pname"),         result.Column("pid"),
                   result.Column("parentid"),      result.Column("sex"),
                   result.Column("birthday"),      result.Column("deathday"),
                   result.Column("ancestralhome"), result.Column("birthplace"),
                   result.Column("address"),       result.Column("spouse"),
                   result.Column("lineage"),       result.Column("generation"),
                   result.Column("rank"),          result.Column("father"),
                   result.Column("sun"),           result.Column("profession"),
                   result.Column("honour"),        result.Column("memo")};
  const int photo = result.Column("photo");
  for (size_t row = 0; row < result.rows.size(); ++row) {
    NetPerson& p = persons.emplace_back();
    QString* fields[] = {&p.pname,      &p.pid,        &p.parentid,   &p.sex,        &p.birthday,
                         &p.deathday,   &p.ancestralhome, &p.birthplace, &p.address, &p.spouse,
                         &p.lineage,    &p.generation, &p.rank,       &p.father,     &p.sun,
                         &p.profession, &p.honour,     &p.memo};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = result.Text(row, c[i]);
    p.photo = result.Bytes(row, photo);
  }
  return persons;
}

// Works in two passes and touches no database. The genealogy's own name counts as taken from the
// start because the root row uses it, so a person of that name gets "*1". Since rows are linked by
// the parent's name, names must be unique and final before the second pass copies them.
std::vector<LocalMember> PlanLocalMembers(const std::vector<NetPerson>& persons,
                                          const QString& genealogy) {
  std::vector<LocalMember> members(persons.size());
  // Names first, so a child finds its parent's local name wherever the
  // parent stands in pid order.
  std::set<QString> taken{genealogy};
  std::map<QString, int> counts;
  std::map<int, size_t> byPid;  // a pid seen twice keeps its first person
  for (size_t i = 0; i < persons.size(); ++i) {
    members[i].name = UniqueName(persons[i].pname, taken, counts);
    members[i].id = WToI(persons[i].pid);
    // A rank below 1 is raised to 1.
    members[i].rank = std::max(1, WToI(persons[i].rank));
    byPid.emplace(members[i].id, i);
  }
  std::vector<bool> done(persons.size(), false);
  for (size_t i = 0; i < persons.size(); ++i) {
    LocalMember& m = members[i];
    const int parentId = WToI(persons[i].parentid);
    // Parent id 0, an id not in the list and a person given as his own parent all end at the
    // genealogy's root, with parent id -1.
    const auto parent = parentId == 0 ? byPid.end() : byPid.find(parentId);
    int base = 0;
    if (parent != byPid.end() && parent->second != i) {
      const size_t p = parent->second;
      m.parent = members[p].name;
      m.parentId = parentId;
      m.parentSex = persons[p].sex;
      // A parent placed already gives its computed generation; a later one
      // its server lineage, 1 when that is 0.
      base = done[p] ? members[p].generation : WToI(persons[p].lineage);
      if (base == 0) base = 1;
    } else {
      m.parent = genealogy;
      m.parentId = -1;
    }
    // A person under the root has base 0 and gets generation 1, and his child placed after him
    // gets 2. A child placed before a parent whose server lineage is 3 gets 4.
    m.generation = base + 1;
    done[i] = true;
  }
  return members;
}

// Expects members to be the plan made from these same persons, with the same length and order.
// Each statement runs only while all before it succeeded, and the commit is the last link of that
// chain, so one failure means it is never reached.
bool WriteDownloadedGenealogy(const QString& genealogy, const std::vector<NetPerson>& persons,
                              const std::vector<LocalMember>& members, const QString& maleWord) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  bool ok = false;
  {
    // The inner block ends the transaction object's life before the connection is closed below.
    CTransaction tx(db);
    // The old rows go first, inside the same transaction as the new ones, so downloading a
    // genealogy again replaces these rows instead of adding to them.
    ok = tx.Exec("delete from tre where bname= ? ", {genealogy}) &&
         tx.Exec("delete from info where bname= ? ", {genealogy}) &&
         tx.Exec("delete from listinfo where bname= ? ", {genealogy});
    for (size_t i = 0; ok && i < persons.size(); ++i) {
      const NetPerson& p = persons[i];
      const LocalMember& m = members[i];
      // Names, parent links, generation number and rank come from the plan; the other values are
      // the server's. The two generations differ: gene takes the computed number, sename the
      // server's generation text. The values are bound by position, so columns, question marks and
      // list must change together.
      ok = tx.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values (?,?,?,?,?,?,?,0)",
                   {genealogy, m.name, p.sex, m.parent, m.id, m.parentSex, m.parentId}) &&
           tx.Exec(" update tre  set flag= 1 where bname=? and name =? ", {genealogy, m.parent}) &&
           tx.Exec("insert into info (bname,name,sex,up,upsex,father,gene,listnum,sename,bdate,date2,"
                   "memo, wife , hight, happy, ad, son, guan, study) values "
                   "(?,?,?,?,?,?,?,?,?,?,?,?,?, ?, ?, ?, ?, ?, ? )",
                   {genealogy, m.name, p.sex, m.parent, m.parentSex, p.father, m.generation, m.rank,
                    p.generation, p.birthday, p.deathday, p.memo, p.spouse, p.ancestralhome,
                    p.birthplace, p.address, p.sun, p.profession, p.honour});
      // The picture is stored under the local name, which may carry a "*N", and a person without a
      // photo gets no picture row.
      if (ok && !p.photo.isEmpty())
        ok = tx.Exec(kInsertPortraitSql, {genealogy, m.name, SqlValue::FromBlob(p.photo)});
    }
    // The root row is its own parent, with id -1, the same value the plan gives as parent id to
    // persons placed directly under the genealogy.
    ok = ok &&
         tx.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values (?,?,?,?,?,?,?,0)",
                 {genealogy, genealogy, maleWord, genealogy, -1, maleWord, -1}) &&
         WriteDefaultLookupLists(tx, genealogy) && WriteFontListIfNone(tx) && tx.Commit();
  }
  db.Close();
  return ok;
}

// Writes the persons with the server's names and values, not the planned ones. The result is the
// path, or an empty text when the folder is missing (it is not created here) or the file cannot be
// opened or closed properly.
QString WriteNetDownloadCsv(const std::vector<NetPerson>& persons) {
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (!QDir(folder).exists()) return QString();
  const QString path = folder + QStringLiteral("/网络族谱") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                       QStringLiteral(".csv");
  CsvWriter csv(path);
  if (!csv.Open()) return QString();
  csv.WriteRow(QString::fromUtf8("id, pid, 姓名,性别, 出生日期, 纪念日期 , 籍贯, 出生地, 居住地址 ,配偶, "
                                 "世代, 字辈 , 排行 ,父亲， 儿子，职业, 学历, 备注")
                   .split(u','));
  for (const NetPerson& p : persons)
    csv.WriteRow({p.pid, p.parentid, p.pname, p.sex, p.birthday, p.deathday, p.ancestralhome,
                  p.birthplace, p.address, p.spouse, p.lineage, p.generation, p.rank, p.father,
                  p.sun, p.profession, p.honour, p.memo});
  return csv.Close() ? path : QString();
}

// Returns nothing when the download was refused or failed, each time after a message. A finished
// download returns the CSV path, which may be empty, so callers must test the optional and the
// text separately.
std::optional<QString> DownloadGenealogy(CNetDatabaseSession& session, const QString& name,
                                         CTreeListData& tree) {
  if (!session.Connected()) {
    ShowMessage(QStringLiteral("请连接数据库！"));
    return std::nullopt;
  }
  if (name.isEmpty()) {
    ShowMessage(QStringLiteral("请选择家谱名称！"));
    return std::nullopt;
  }
  // A server genealogy comes in by the name rule of every genealogy here.
  if (const QString refusal = GenealogyNameRefusal(name); !refusal.isEmpty()) {
    ShowMessage(refusal + QStringLiteral("：") + name);
    return std::nullopt;
  }
  // The server id of the first listed genealogy of that name; 0 when none.
  const int gid = session.FindServerId(name).value_or(0);
  const std::optional<std::vector<NetPerson>> persons = FetchNetPersons(session.Connection(), gid);
  if (!persons) {
    ShowNetFailure(session.Connection().LastError());
    return std::nullopt;
  }
  // The planned names are the ones checked, because those are stored, including any "*N" ending.
  const std::vector<LocalMember> members = PlanLocalMembers(*persons, name);
  // So do its members: one name refused refuses the whole download.
  for (const LocalMember& m : members) {
    if (const QString refusal = MemberNameRefusal(m.name, name); !refusal.isEmpty()) {
      ShowMessage(refusal + QStringLiteral("：") + m.name);
      return std::nullopt;
    }
  }
  // The first step that writes to the local database, reached only once all names have passed.
  if (!WriteDownloadedGenealogy(name, *persons, members, tree.m_strMale)) {
    ShowWriteFailure();
    return std::nullopt;
  }
  // The genealogy is already committed here, so a CSV file that cannot be written only empties the
  // returned path and does not undo the download.
  const QString csv = WriteNetDownloadCsv(*persons);
  tree.OpenGenealogy(name, tree.OpenOptions());
  ShowMessage(QStringLiteral("导进数据库成功！"));
  return csv;
}
