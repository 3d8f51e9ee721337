#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class CAdoConnection;

// Which remote database a network dialog works with.
enum class NetDatabase { First = 1, Second = 2 };

// The four edits of a network dialog: 1305 (data source or database name),
// 1306 (server), 1051 (user) and 1052 (password).
struct NetEdits {
  QString name;
  QString server;
  QString user;
  QString password;
};

// What a network dialog decides, without its window: the edits from
// config.ini, the connect protocol, and the server's genealogy list. The
// dialog's connected flag lives here; the connection is shared by both
// dialogs for the run.
class CNetDatabaseSession {
 public:
  CNetDatabaseSession(NetDatabase which, CAdoConnection& connection);

  NetDatabase Which() const { return which_; }
  CAdoConnection& Connection() { return connection_; }

  // The section's four keys, up to 49 characters each, empty when missing.
  NetEdits ReadEdits() const;
  // 连接数据库: "数据库已经连接！" when this dialog is connected already;
  // otherwise the name, server and user are written back to config.ini (the
  // password never is: it is used as typed) and the connection is made,
  // ending with "连接数据库成功！" or "连接数据库失败！".
  bool Connect(const NetEdits& edits);
  bool Connected() const { return connected_; }

  // 读取家谱: "请连接数据库！" when not connected; otherwise the server's
  // genealogies are read again. False when they could not be read (reported).
  bool ReadGenealogies();
  // The names as the combo box lists them: the first database in the
  // server's order (newest first), the second sorted by name.
  const QStringList& ComboNames() const { return names_; }
  // The lowest server id whose name is `name` exactly; nothing when no
  // listed genealogy has it.
  std::optional<int> FindServerId(const QString& name) const;

 private:
  NetDatabase which_;
  CAdoConnection& connection_;
  bool connected_ = false;
  std::map<int, QString> genealogies_;
  QStringList names_;
};

// "连接数据库失败!\r\n错误信息:<the driver's text>".
void ShowNetFailure(const QString& driverText);
