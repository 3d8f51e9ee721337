// Backups, the database password and the named print configurations.
#include "store/DatabaseBackup.h"
#include "DriverCommand.h"
#include "platform/MessageService.h"
#include "store/NamedConfigurations.h"
#include "store/TreeListData.h"

namespace {

// Each handler turns a stored setting or a backup into one driver command: it checks its argument
// count first, calls the store function that does the work and maps the result to kDriverOk or
// kDriverFailed. The password handlers each build their own CTreeListData and load the stored
// password into it before they test or change anything, so no state passes between commands in
// memory. The registrations at the end tie each command word to its handler.
int Backup(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  QString path;
  // The path is filled through the pointer and printed only on success; the failure text lives
  // just inside this if, long enough to be shown.
  if (QString failure; !BackupDatabase(&path, BackupKind::Routine, QDateTime::currentDateTime(), &failure)) {
    ShowBackupFailure(failure);
    return kDriverFailed;
  }
  PrintLine(path);
  return kDriverOk;
}

// As command 33147 with the same password typed into both entries.
int SetPassword(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  data.LoadDatabasePassword();
  QString accepted;
  // Asked after the load, so the answer rests on the stored password state; a refusal leaves
  // before any entry is judged.
  if (!data.CanSetDatabasePassword()) return kDriverFailed;
  // One argument serves as both entries, so they cannot differ. What gets stored is the text
  // handed back in accepted, not the raw argument.
  if (!CTreeListData::AcceptNewPassword(context.args.at(0), context.args.at(0), &accepted))
    return kDriverFailed;
  return data.SetDatabasePassword(accepted) ? kDriverOk : kDriverFailed;
}

// As the change dialog opened from the password request.
int ChangePassword(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  data.LoadDatabasePassword();
  // A copy taken before the change, because success is judged by comparing the member afterwards.
  // A change that leaves m_strPassword as it was, for whatever reason, counts as failed.
  const QString before = data.m_strPassword;
  data.ChangeDatabasePassword(context.args.at(0), context.args.at(1));
  return data.m_strPassword != before ? kDriverOk : kDriverFailed;
}

// As the password request: ok when the entry lets the command go on.
int CheckPassword(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  data.LoadDatabasePassword();
  // Without a password the entry is not looked at, so any PW prints "ok".
  const bool ok = !data.m_bHasPassword || data.CheckPasswordEntry(context.args.at(0));
  PrintLine(ok ? QStringLiteral("ok") : QStringLiteral("refused"));
  return ok ? kDriverOk : kDriverFailed;
}

int SaveConfig(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  return SaveNamedConfiguration(context.args.at(0)) ? kDriverOk : kDriverFailed;
}

int OpenConfig(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  return OpenNamedConfiguration(context.args.at(0)) ? kDriverOk : kDriverFailed;
}

int DeleteConfig(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  return DeleteNamedConfiguration(context.args.at(0)) ? kDriverOk : kDriverFailed;
}

int ListConfigs(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  for (const QString& name : ListNamedConfigurations()) PrintLine(name);
  return kDriverOk;
}

DRIVER_COMMAND("backup", "backup", Backup);
DRIVER_COMMAND("set-password", "set-password PW", SetPassword);
DRIVER_COMMAND("change-password", "change-password OLD NEW", ChangePassword);
DRIVER_COMMAND("check-password", "check-password PW", CheckPassword);
DRIVER_COMMAND("save-config", "save-config CFGNAME", SaveConfig);
DRIVER_COMMAND("open-config", "open-config CFGNAME", OpenConfig);
DRIVER_COMMAND("delete-config", "delete-config CFGNAME", DeleteConfig);
DRIVER_COMMAND("list-configs", "list-configs", ListConfigs);

}  // namespace
