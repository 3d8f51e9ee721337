#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class CAdoConnection;
class CNetDatabaseSession;
class CTreeListData;

// One person of the second network database (table tb_person), as read.
struct NetPerson {
  QString pname, pid, parentid, sex, birthday, deathday, ancestralhome, birthplace, address,
      spouse, lineage, generation, rank, father, sun, profession, honour, memo;
  QByteArray photo;
};

// Where one downloaded person goes in the local genealogy.
struct LocalMember {
  QString name;       // the server name, "*N" added to a repeated one
  int id = 0;         // pid
  QString parent;     // the parent's local name; the genealogy's root when none
  int parentId = -1;  // -1 under the root
  QString parentSex;
  int generation = 1;
  int rank = 1;       // birth-order code, at least 1
};

// Reads the persons of server genealogy `gid` in pid order, photos included.
// Quiet: nothing on failure (the connection's LastError tells why).
std::optional<std::vector<NetPerson>> FetchNetPersons(CAdoConnection& connection, int gid);

// Where each person goes: local names unique within the download, parents
// found by pid (a parent id of 0 or one that names nobody hangs the person
// under the root, named `genealogy`), generations counted from the root.
std::vector<LocalMember> PlanLocalMembers(const std::vector<NetPerson>& persons,
                                          const QString& genealogy);

// Replaces the local genealogy's tre, info and listinfo rows and its default
// lookup lists with the downloaded persons, in one local transaction. False
// (nothing changed) when a write failed.
bool WriteDownloadedGenealogy(const QString& genealogy, const std::vector<NetPerson>& persons,
                              const std::vector<LocalMember>& members, const QString& maleWord);

// The CSV copy ".\file\网络族谱<yyyyMMddhhmmss>.csv" with the raw server
// values; the path written, empty when the folder is missing or the file
// could not be written.
QString WriteNetDownloadCsv(const std::vector<NetPerson>& persons);

// 导进数据库 of the second network database: fetches every person and photo of
// the chosen genealogy, then replaces the local genealogy of that name and
// opens it in `tree`. A failed fetch ("连接数据库失败!…") or write
// ("保存失败，数据未改变！") leaves the local genealogy as it was. The CSV
// copy's path on success (empty when none was written).
std::optional<QString> DownloadGenealogy(CNetDatabaseSession& session, const QString& name,
                                         CTreeListData& tree);
