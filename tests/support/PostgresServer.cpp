/*
 * Sets up one private PostgreSQL server for the process and runs client tools against it. The
 * first request finds the server programs and the ODBC driver, creates a cluster in a temporary
 * folder, starts it on a free loopback port, creates the database and points ODBC at it through
 * environment variables. The client calls depend on the program folder and port stored on the way,
 * so they work only once the server has started. A failed start leaves a message behind and a null
 * instance.
 */
#include "PostgresServer.h"
#include "TestServers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Kept outside the class instance because a failed start destroys the candidate, and the reason
// must still be readable afterwards.
QString postgresStartError;

QString FindBinaries() {
  QProcess config;
  config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
  if (config.waitForFinished(10000) && config.exitCode() == 0) {
    const QString dir = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
    // pg_config can be installed without the server programs, so its folder counts only if initdb
    // is there.
    if (QFile::exists(dir + QStringLiteral("/initdb"))) return dir;
  }
  QDir root(QStringLiteral("/usr/lib/postgresql"));
  QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Compared as numbers, newest first: as text "9" would come before "16". A name that is no whole
  // number, such as "9.6", reads as 0 and goes last.
  std::sort(versions.begin(), versions.end(),
            [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
  for (const QString& v : versions) {
    const QString dir = root.filePath(v + QStringLiteral("/bin"));
    if (QFile::exists(dir + QStringLiteral("/initdb"))) return dir;
  }
  return QString();
}

QString FindOdbcDriver() {
  for (const char* dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc",
                          "/usr/lib/odbc", "/usr/local/lib"}) {
    const QString path = QString::fromLatin1(dir) + QStringLiteral("/psqlodbcw.so");
    if (QFile::exists(path)) return path;
  }
  return QString();
}

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port, which getsockname then reads back. The socket is
  // closed before the server binds, so another process can take the port in between; Start tries
  // again for that reason.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

// initdb and pg_ctl refuse root: under root they run as postgres.
bool RunServerTool(const QString& program, const QStringList& args, QString* output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // The "--" ends runuser's own options, so that the arguments after it reach the program
  // untouched.
  if (RunningAsRoot())
    process.start(QStringLiteral("runuser"),
                  QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                              program} +
                      args);
  else
    process.start(program, args);
  const bool finished = process.waitForFinished(120000);
  if (output) *output = QString::fromLocal8Bit(process.readAll());
  return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}



}  // namespace

QString PostgresServer::StartError() { return postgresStartError; }

PostgresServer* PostgresServer::Instance() {
  static std::unique_ptr<PostgresServer> server;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so that a failed start is not repeated by each later caller; they
    // get null at once.
    tried = true;
    std::unique_ptr<PostgresServer> candidate(new PostgresServer);
    if (candidate->Start(&postgresStartError)) server = std::move(candidate);
  }
  return server.get();
}

QString PostgresServer::ServerName() const {
  return QStringLiteral("127.0.0.1,%1").arg(port_);
}

// Each failing step uses the comma operator to store its message in `error` and return false in
// one statement.
bool PostgresServer::Start(QString* error) {
  binaries_ = FindBinaries();
  const QString driver = FindOdbcDriver();
  if (binaries_.isEmpty()) return *error = QStringLiteral("no initdb"), false;
  if (driver.isEmpty()) return *error = QStringLiteral("no psqlodbcw.so"), false;
  if (RunningAsRoot() && !::getpwnam("postgres"))
    return *error = QStringLiteral("no postgres user"), false;

  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/clanbook-pg-XXXXXX"));
  // The folder must outlive this local object, since the server keeps its data there; the exit
  // command below removes it.
  dir.setAutoRemove(false);
  if (!dir.isValid()) return *error = QStringLiteral("no temporary folder"), false;
  folder_ = dir.path();
  const QString passwordFile = folder_ + QStringLiteral("/password");
  if (!WriteServerFile(passwordFile, QString::fromLatin1(kPassword) + u'\n'))
    return *error = QStringLiteral("cannot write the password file"), false;
  // Under root the server tools run as postgres, which must own the folder to create the cluster
  // in it and must be able to read the password file.
  if (RunningAsRoot()) {
    const passwd* pw = ::getpwnam("postgres");
    for (const QString& path : {folder_, passwordFile})
      if (::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) != 0)
        return *error = QStringLiteral("cannot hand the folder to postgres"), false;
  }
  const QString data = folder_ + QStringLiteral("/data");
  QString output;
  if (!RunServerTool(binaries_ + QStringLiteral("/initdb"),
                     {QStringLiteral("-D"), data, QStringLiteral("-U"), QString::fromLatin1(kUser),
                      QStringLiteral("--pwfile=") + passwordFile, QStringLiteral("-E"),
                      QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                      QStringLiteral("--auth-host=scram-sha-256"),
                      QStringLiteral("--auth-local=trust")},
                     &output))
    return *error = QStringLiteral("initdb failed: ") + output, false;
  for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
    const int port = FreePort();
    if (port == 0) continue;
    // The Unix socket goes into the private folder, so no system socket directory has to be
    // writable. Turning fsync off gives up durability after a crash for speed, which costs nothing
    // for throwaway data.
    const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                .arg(port)
                                .arg(folder_);
    // With -w pg_ctl returns only once the server is ready, so createdb can connect straight away.
    // The port is stored only on success, which also ends the loop.
    if (RunServerTool(binaries_ + QStringLiteral("/pg_ctl"),
                      {QStringLiteral("-w"), QStringLiteral("-D"), data, QStringLiteral("-l"),
                       folder_ + QStringLiteral("/server.log"), QStringLiteral("-o"), options,
                       QStringLiteral("start")},
                      &output))
      port_ = port;
  }
  if (port_ == 0) return *error = QStringLiteral("pg_ctl start failed: ") + output, false;
  const QString prefix =
      RunningAsRoot() ? QStringLiteral("runuser -u postgres -- ") : QString();
  // Registered as soon as the server runs, ahead of the remaining steps that can fail. The
  // immediate mode skips an orderly shutdown, as the data is deleted anyway, and the semicolon
  // lets the removal run even if the stop fails.
  StopAtExit((prefix + QStringLiteral("'%1/pg_ctl' -D '%2' -m immediate stop >/dev/null 2>&1; "
                                             "rm -rf '%3'")
                              .arg(binaries_, data, folder_))
                    .toStdString());

  if (!RunClient(QStringLiteral("createdb"), {QString::fromLatin1(kDatabase)}, &output))
    return *error = QStringLiteral("createdb failed: ") + output, false;

  // The ODBC set-up of the tests: the driver under the name config.ini's
  // DRIVER uses, and the data source of the first database. Its values travel
  // apart from the statement (the driver's default), which the upload's
  // column arrays need to be fast.
  const QString odbc = folder_ + QStringLiteral("/odbc");
  QDir().mkpath(odbc);
  if (!WriteServerFile(odbc + QStringLiteral("/odbcinst.ini"),
                 QStringLiteral("[%1]\nDriver=%2\n").arg(QString::fromLatin1(kDriver), driver)) ||
      !WriteServerFile(odbc + QStringLiteral("/odbc.ini"),
                 QStringLiteral("[%1]\nDriver=%2\nDatabase=%3\nUseServerSidePrepare=1\n")
                     .arg(QString::fromLatin1(kDsn), QString::fromLatin1(kDriver),
                          QString::fromLatin1(kDatabase))))
    return *error = QStringLiteral("cannot write the ODBC files"), false;
  // ODBCSYSINI names the folder holding odbcinst.ini, ODBCINI the data source file itself. They
  // must be set before the process makes its first ODBC connection.
  qputenv("ODBCSYSINI", QFile::encodeName(odbc));
  qputenv("ODBCINI", QFile::encodeName(odbc + QStringLiteral("/odbc.ini")));
  return true;
}

bool PostgresServer::RunClient(const QString& tool, const QStringList& args,
                               QString* output) const {
  QProcess client;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Passing the password through the environment keeps the tools from prompting for it and keeps
  // it off the command line.
  env.insert(QStringLiteral("PGPASSWORD"), QString::fromLatin1(kPassword));
  client.setProcessEnvironment(env);
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(binaries_ + u'/' + tool,
               QStringList{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                           QString::number(port_), QStringLiteral("-U"),
                           QString::fromLatin1(kUser)} +
                   args);
  const bool ok = client.waitForFinished(600000) && client.exitStatus() == QProcess::NormalExit &&
                  client.exitCode() == 0;
  // Filled on failure too, with error messages mixed into the normal output.
  if (output) *output = QString::fromUtf8(client.readAll());
  return ok;
}

bool PostgresServer::RunSql(const QString& sql, QString* error) const {
  // -X ignores a personal psqlrc, and -q with -At leaves bare rows, one a line, which Query
  // splits. Despite its name, `error` receives the rows when the statement succeeds.
  return RunClient(QStringLiteral("psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"),
                    QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                    QString::fromLatin1(kDatabase), QStringLiteral("-c"), sql},
                   error);
}

QStringList PostgresServer::Query(const QString& sql) const {
  QString output;
  // A failure comes back as a single row carrying the message, so a comparison with expected rows
  // shows the cause.
  if (!RunSql(sql, &output)) return {QStringLiteral("<query failed: %1>").arg(output)};
  // Columns in a row are parted by "|". Empty lines are dropped, so a row whose only column is
  // empty or null does not appear.
  return output.split(u'\n', Qt::SkipEmptyParts);
}
