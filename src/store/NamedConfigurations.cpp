/*
 * Keeps print settings under a typed name as two halves, a set of infocfg rows and a byte copy of
 * key.ini. Saving, opening and deleting each check the name first, then read what they need, and
 * then hand the file change and the row statements to one SettingsWriteSet commit, whose single
 * result decides the message shown. Saving and opening are the same copy in opposite directions:
 * rows with bname 'normal' and a null cfgname are in force, rows with an empty bname and a cfgname
 * are stored.
 */
#include "store/NamedConfigurations.h"

#include <QFile>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "store/NameChecks.h"
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/Transaction.h"
#include "platform/WorkingFolder.h"

namespace {

// The genealogy name under which the print-field rows of every genealogy live.
const QString kFieldRows = QStringLiteral("normal");
constexpr int kMaxConfigurationNameLength = 50;

}  // namespace

bool IsReservedSettingsName(const QString& name) {
  static const QStringList kReserved = {
      QStringLiteral("普通设置"),   QStringLiteral("图形设置"),
      QStringLiteral("苏氏普通设置"), QStringLiteral("欧式普通设置"),
      QStringLiteral("dedud设置"),
      QStringLiteral("名称对齐设置"), QStringLiteral("printchinese"),
      QStringLiteral("verticalTreechinese"), QStringLiteral("genediffer"),
      kFieldRows};
  return kReserved.contains(name);
}

namespace {

void ConfigurationSaveFailed() { ShowWriteFailure(); }

QString KeyIniPath() { return ResolvePath(QStringLiteral(".\\key.ini")); }

// The bytes of a file; an absent key.ini is an empty one (every value its
// default). Nothing when it cannot be read.
std::optional<QByteArray> ReadKeyIni() {
  QFile file(KeyIniPath());
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

// The tests run in order and the first that fails supplies the text, so a name of blanks is
// reported as empty even though it breaks no other rule. The name is judged as typed: trimming
// serves the empty test alone.
QString SettingsNameRefusal(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("名称不能为空！");
  if (HasControlCharacter(name)) return QStringLiteral("名称不能含有换行等控制字符！");
  // The name becomes a file name, which (with the suffix of the new file
  // written beside it) must stay under the file system's 255 bytes.
  if (NameLength(name) > kMaxConfigurationNameLength)
    return QStringLiteral("名称不能超过 %1 个字！").arg(kMaxConfigurationNameLength);
  // The path builder returns an empty path for a name it refuses, so this test and the real file
  // path cannot come to disagree.
  if (NamedConfigurationFile(name).isEmpty()) return QStringLiteral("名称不能含有 / \\ 或 .. ！");
  if (IsReservedSettingsName(name)) return QStringLiteral("该名称为系统保留，请换一个名称！");
  return {};
}

bool CheckConfigurationName(const QString& name) {
  const QString refusal = SettingsNameRefusal(name);
  if (refusal.isEmpty()) return true;
  ShowMessage(refusal);
  return false;
}

QString NamedConfigurationFile(const QString& name) {
  if (!IsSafeFileNameComponent(name)) return {};
  return JoinInside(ResolvePath(QStringLiteral(".\\res")), QStringLiteral("key_%1.ini").arg(name));
}

// The names come from the rows alone: an ini copy without rows is not listed, though it can still
// be deleted by name.
QStringList ListNamedConfigurations() {
  QStringList names;
  ForEachRow(
      "select distinct cfgname from infocfg where bname = '' and cfgname is not null order by "
      "cfgname ",
      {}, [&](CQXDataBase& db) { names << db.GetString("cfgname"); });
  return names;
}

bool SaveNamedConfiguration(const QString& name) {
  if (!CheckConfigurationName(name)) return false;
  const std::optional<QByteArray> keyIni = ReadKeyIni();
  if (!keyIni) {
    ConfigurationSaveFailed();
    return false;
  }
  SettingsWriteSet copy;
  copy.SetBytes(NamedConfigurationFile(name), *keyIni);
  // The old rows of the name go first, or saving twice would keep both sets. The insert names no
  // columns, so the select must follow the table's column order, with cfgname last. Changes() has
  // to be asked straight after the insert, since it is the insert's row count that is wanted.
  const bool saved = copy.Commit([&](CTransaction& tx) {
    // A configuration without rows would open as "no field printed": with
    // nothing to copy, nothing is saved.
    return tx.Exec("delete from infocfg where cfgname =? and bname = ''  ", {name}) &&
           tx.Exec("insert into infocfg select  '', name , listnum, inter, tab , ? from   "
                   "infocfg  where bname = ? and cfgname is null  ",
                   {name, kFieldRows}) &&
           (tx.Db().Changes() > 0 || tx.Fail());
  });
  if (!saved) {
    ConfigurationSaveFailed();
    return false;
  }
  ShowMessage(QStringLiteral("保存配置成功！"));
  return true;
}

bool OpenNamedConfiguration(const QString& name, CTreeListData* tree) {
  if (!CheckConfigurationName(name)) return false;
  // Both halves must be there: restoring one without the other would mix
  // two configurations.
  // The user is told which half is missing.
  QFile stored(NamedConfigurationFile(name));
  if (!stored.open(QIODevice::ReadOnly)) {
    ShowMessage(QStringLiteral("文件不存在：res/key_%1.ini").arg(name));
    return false;
  }
  const QByteArray keyIni = stored.readAll();
  stored.close();
  // A failed query and a name without rows end alike here. The test must precede the commit, which
  // deletes the rows in force before copying: with nothing to copy, no print field would be left.
  const std::optional<bool> hasRows =
      HasRow("select name from infocfg where bname = '' and cfgname = ? ", {name});
  if (!hasRows || !*hasRows) {
    ShowMessage(QStringLiteral("配置中没有打印字段，无法打开：%1").arg(name));
    return false;
  }
  SettingsWriteSet key;
  key.SetBytes(KeyIniPath(), keyIni);
  const bool restored = key.Commit([&](CTransaction& tx) {
    return tx.Exec("delete from infocfg where bname = ? and cfgname is null  ", {kFieldRows}) &&
           tx.Exec("insert into infocfg select  ?, name , listnum, inter, tab, null from   "
                   "infocfg  where cfgname =? and bname = '' ",
                   {kFieldRows, name});
  });
  if (!restored) {
    ConfigurationSaveFailed();
    return false;
  }
  // Reloading waits for the commit, so the open genealogy takes up the restored rows and not the
  // replaced ones.
  if (tree && tree->IsGenealogyOpen()) tree->LoadPrintConfig();
  ShowMessage(QStringLiteral("打开配置成功！"));
  return true;
}

bool DeleteNamedConfiguration(const QString& name) {
  if (!CheckConfigurationName(name)) return false;
  const QString file = NamedConfigurationFile(name);
  const std::optional<bool> hasRows =
      HasRow("select name from infocfg where bname = '' and cfgname = ? ", {name});
  if (!hasRows) {
    ConfigurationSaveFailed();
    return false;
  }
  // Either half is enough to go on, unlike opening, which needs both; this way a configuration
  // that has lost its rows or its file can still be removed.
  if (!*hasRows && !QFileInfo::exists(file)) {
    ShowMessage(QStringLiteral("文件不存在：res/key_%1.ini").arg(name));
    return false;
  }
  SettingsWriteSet removal;
  removal.Remove(file);
  const bool deleted = removal.Commit([&](CTransaction& tx) {
    return tx.Exec("delete from infocfg where cfgname =? and bname = '' ", {name});
  });
  if (!deleted) {
    ConfigurationSaveFailed();
    return false;
  }
  ShowMessage(QStringLiteral("删除配置成功！"));
  return true;
}
