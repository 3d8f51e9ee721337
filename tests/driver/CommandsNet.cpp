// The two network databases: settings, connect, the genealogy list, upload
// and download. The edits start from config.ini as the dialogs' do; the
// messages shown are printed as "box:" lines.
#include <QFile>
#include <QRegularExpression>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/PrintSetMap.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "exchange/NetDownload.h"
#include "exchange/NetUpload.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

// Shows the settings of either network database, tries a connection, lists the genealogies,
// uploads to the first database and downloads from the second. WhichOf accepts just "1" and "2",
// and its callers turn the empty result into a usage error before they dereference it. The
// sessions all work over the one TheNetConnection(). Listing, uploading and downloading connect
// with the configured edits and read the genealogies before their own step.
std::optional<NetDatabase> WhichOf(const QString& arg) {
  if (arg == QLatin1String("1")) return NetDatabase::First;
  if (arg == QLatin1String("2")) return NetDatabase::Second;
  return std::nullopt;
}

// Reads the configuration without connecting, so it works with no server at hand.
int NetSettings(DriverContext& context) {
  if (context.args.size() != 1 || !WhichOf(context.args[0])) return UsageError(context);
  CNetDbSettings s;
  const bool first = *WhichOf(context.args[0]) == NetDatabase::First;
  if (first)
    s.ReadDatabaseSection(NetConfigFile());
  else
    s.ReadDatabase2Section(NetConfigFile());
  PrintLine(QStringLiteral("server=") + s.server);
  PrintLine(QStringLiteral("database=") + s.database);
  PrintLine(QStringLiteral("user=") + s.user);
  PrintLine(QStringLiteral("dsn=") + s.dsn);
  // Integrated login is reported for the second database only; the first shows "password" whatever
  // IntegratedLogin() returns.
  PrintLine(QStringLiteral("login=") + (s.IntegratedLogin() && !first ? QStringLiteral("integrated")
                                                                      : QStringLiteral("password")));
  // The password gets no line of its own, and the connection string goes through MaskPassword
  // before it is printed.
  PrintLine(QStringLiteral("connect=") +
            MaskPassword(first ? FirstDatabaseConnectionString(s) : SecondDatabaseConnectionString(s)));
  return kDriverOk;
}

// Takes the edits as the session reads them, where net-connect passes four typed values instead.
bool ConnectFromConfig(CNetDatabaseSession& session) {
  return session.Connect(session.ReadEdits());
}

int NetConnect(DriverContext& context) {
  if (context.args.size() != 5 || !WhichOf(context.args[0])) return UsageError(context);
  CNetDatabaseSession session(*WhichOf(context.args[0]), TheNetConnection());
  const QStringList& a = context.args;
  if (session.Connect({a[1], a[2], a[3], a[4]})) return kDriverOk;
  // The session connected through the shared connection, so the reason for the failure is read
  // from there.
  PrintLine(QStringLiteral("error=") + TheNetConnection().LastError());
  return kDriverFailed;
}

int NetList(DriverContext& context) {
  if (context.args.size() != 1 || !WhichOf(context.args[0])) return UsageError(context);
  CNetDatabaseSession session(*WhichOf(context.args[0]), TheNetConnection());
  if (!ConnectFromConfig(session) || !session.ReadGenealogies()) return kDriverFailed;
  for (const QString& name : session.ComboNames()) PrintLine(name);
  return kDriverOk;
}

// One record a line, its fields joined by '|' in the order the usage names.
bool ReadRecords(const QString& path, PrintSetMap& map) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Either line ending is accepted and blank lines are dropped, so a final newline adds no record.
  // An empty file gives no records and still succeeds.
  const QStringList lines =
      QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")),
                                              Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QStringList f = line.split(u'|');
    // The 23 fields are 13 texts, one number and 9 more texts. Empty fields count, but a '|'
    // inside a value makes 24 and ends the reading, with the earlier records left in the map.
    if (f.size() != 23) return false;
    struInfo_print r;
    // The pointers lead into this line's own record, so both are made anew for each line.
    QString* texts[] = {&r.id,      &r.number,  &r.parent_id, &r.name,       &r.wife,  &r.content,
                        &r.page,    &r.mark1,   &r.row,       &r.daid,       &r.xiat,  &r.address,
                        &r.number_txt};
    for (int i = 0; i < 13; ++i) *texts[i] = f[i];
    r.number_status = f[13].toInt();
    QString* rest[] = {&r.title, &r.bei,  &r.father, &r.mark2,       &r.shang,
                       &r.xia,   &r.sort, &r.name_status, &r.jiguan};
    // Fills from f[14] to f[22], the last field.
    for (int i = 0; i < 9; ++i) *rest[i] = f[14 + i];
    // Records with the same name are kept together in file order; none replaces another.
    map[r.name].push_back(r);
  }
  return true;
}

int NetUpload(DriverContext& context) {
  QStringList args = context.args;
  // Removed before the count is checked, so the option may stand anywhere among the arguments.
  const bool noPictures = args.removeAll(QStringLiteral("--no-pictures")) > 0;
  if (args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, args[0])) return kDriverFailed;
  // The map is global, so it is emptied to upload this file's records alone.
  thePrintSetMap.clear();
  if (!ReadRecords(args[2], thePrintSetMap)) {
    PrintLine(QStringLiteral("error: cannot read 23 fields a line from ") + args[2]);
    return kDriverFailed;
  }
  // Connecting comes after the file is read, so a malformed file fails without reaching the
  // server.
  CNetDatabaseSession session(NetDatabase::First, TheNetConnection());
  if (!ConnectFromConfig(session) || !session.ReadGenealogies()) return kDriverFailed;
  return UploadPageRecords(session, args[1], thePrintSetMap, data, !noPictures) ? kDriverOk
                                                                               : kDriverFailed;
}

// The data is passed on without a genealogy having been opened in it. Without a resulting file
// path the command fails and prints no "file=" line.
int NetDownload(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  CNetDatabaseSession session(NetDatabase::Second, TheNetConnection());
  if (!ConnectFromConfig(session) || !session.ReadGenealogies()) return kDriverFailed;
  const std::optional<QString> csv = DownloadGenealogy(session, context.args[0], data);
  if (!csv) return kDriverFailed;
  PrintLine(QStringLiteral("file=") + *csv);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("net-settings", "net-settings 1|2", NetSettings);
DRIVER_COMMAND("net-connect", "net-connect 1|2 EDIT1305 SERVER USER PASSWORD", NetConnect);
DRIVER_COMMAND("net-list", "net-list 1|2", NetList);
DRIVER_COMMAND("net-upload", "net-upload GENEALOGY SERVERNAME RECORDS [--no-pictures]", NetUpload);
DRIVER_COMMAND("net-download", "net-download SERVERNAME", NetDownload);
