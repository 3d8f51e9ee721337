/*
 * Carries a network dialog from its saved edits to a list of genealogy names with server ids. The
 * session is built for one of two databases, and that choice picks the config section, the key of
 * the name, the kind of connection and the list query. Connecting must succeed first: the flag it
 * sets guards the reading of the list, which fills both the id map and the combo names. Looking up
 * an id then works on that map alone, without asking the server again.
 */
#include "exchange/NetDatabaseSession.h"

#include <algorithm>

#include "exchange/AdoConnection.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"

namespace {

// The dialogs read each key into a buffer of 50 characters.
constexpr int kEditBuffer = 50;

QString SectionOf(NetDatabase which) {
  return which == NetDatabase::First ? QStringLiteral("DATABASE") : QStringLiteral("DATABASE_2");
}

QString NameKeyOf(NetDatabase which) {
  return which == NetDatabase::First ? QStringLiteral("DSNAME") : QStringLiteral("DBNAME");
}

}  // namespace

void ShowNetFailure(const QString& driverText) {
  ShowMessage(QStringLiteral("连接数据库失败!\r\n错误信息:%1").arg(driverText));
}

CNetDatabaseSession::CNetDatabaseSession(NetDatabase which, CAdoConnection& connection)
    : which_(which), connection_(connection) {}

NetEdits CNetDatabaseSession::ReadEdits() const {
  const QString file = NetConfigFile();
  const QString section = SectionOf(which_);
  auto read = [&](const QString& key) {
    return IniFile::GetString(section, key, QString(), file, kEditBuffer);
  };
  // The values fill NetEdits by position, so their order must stay that of its members: name,
  // server, user, password.
  return {read(NameKeyOf(which_)), read(QStringLiteral("SERVERNAME")), read(QStringLiteral("USER")),
          read(QStringLiteral("PASSWORD"))};
}

bool CNetDatabaseSession::Connect(const NetEdits& edits) {
  // A second call keeps the existing connection and ignores the edits passed in; they are not
  // saved either.
  if (connected_) {
    ShowMessage(QStringLiteral("数据库已经连接！"));
    return true;
  }
  const QString file = NetConfigFile();
  const QString section = SectionOf(which_);
  // The edits are saved before connecting because the connection receives only the file and the
  // password; name, server and user can reach it only through config.ini.
  IniFile::WriteString(section, NameKeyOf(which_), edits.name, file);
  IniFile::WriteString(section, QStringLiteral("SERVERNAME"), edits.server, file);
  IniFile::WriteString(section, QStringLiteral("USER"), edits.user, file);
  const bool ok = which_ == NetDatabase::First ? connection_.ConnectOdbc(file, edits.password)
                                               : connection_.ConnectOleDb(file, edits.password);
  connected_ = ok;
  ShowMessage(ok ? QStringLiteral("连接数据库成功！") : QStringLiteral("连接数据库失败！"));
  return ok;
}

bool CNetDatabaseSession::ReadGenealogies() {
  if (!connected_) {
    ShowMessage(QStringLiteral("请连接数据库！"));
    return false;
  }
  // Both lists are emptied before the query, so after a failed read no names of an earlier read
  // remain.
  genealogies_.clear();
  names_.clear();
  const bool first = which_ == NetDatabase::First;
  const QString sql = first ? QStringLiteral("select id, name from  zp_family  order by add_time  desc")
                            : QStringLiteral("select gid, gname from  tb_genealogy where isdelete = '0' ");
  NetResult result;
  if (!connection_.Query(sql, {}, result)) {
    ShowNetFailure(connection_.LastError());
    return false;
  }
  const int idColumn = result.Column(first ? "id" : "gid");
  const int nameColumn = result.Column(first ? "name" : "gname");
  for (size_t row = 0; row < result.rows.size(); ++row) {
    const QString name = result.Text(row, nameColumn);
    // emplace keeps the first name met for an id, while the combo list receives the name of each
    // row.
    genealogies_.emplace(WToI(result.Text(row, idColumn)), name);
    names_ << name;
  }
  // The second dialog's combo box sorts its items.
  if (!first) std::sort(names_.begin(), names_.end());
  return true;
}

// The map runs in ascending id order, which is why the first match is the lowest: with ids 7 and 3
// both of the given name, the result is 3.
std::optional<int> CNetDatabaseSession::FindServerId(const QString& name) const {
  for (const auto& [id, listed] : genealogies_)
    if (listed == name) return id;
  return std::nullopt;
}
