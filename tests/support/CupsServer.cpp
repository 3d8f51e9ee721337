/*
 * Runs a private CUPS scheduler for the tests, with its configuration, spool and logs in a
 * temporary folder. The first request for the instance starts the daemon, waits for its socket and
 * adds two queues, one of which prints into a file. After that, tests drive it through the
 * command-line clients and ask it over IPP about the jobs it took. Start also points CUPS_SERVER
 * at the private socket, and the IPP query relies on that.
 */
#include "CupsServer.h"
#include "TestServers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Empty until a start has failed, so it tells something only after Instance() has been called.
QString cupsStartError;


// A PostScript printer description whose one filter passes the PDF through
// unchanged, with the papers the books print on.
const char kDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CLANBOOK.PPD"
*Manufacturer: "Clanbook"
*Product: "(Clanbook Test)"
*ModelName: "Clanbook PDF file"
*ShortNickName: "Clanbook PDF file"
*NickName: "Clanbook PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea A3/A3: "0 0 842 1191"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A3/A3: "842 1191"
)ppd";


}  // namespace

QString CupsServer::StartError() { return cupsStartError; }

// Starting is tried once a process: after a failure each later call returns null at once instead
// of waiting again. The static pointer owns the server, so callers must not delete it.
CupsServer* CupsServer::Instance() {
  static std::unique_ptr<CupsServer> server;
  static bool tried = false;
  if (!tried) {
    tried = true;
    std::unique_ptr<CupsServer> candidate(new CupsServer);
    if (candidate->Start(&cupsStartError)) server = std::move(candidate);
  }
  return server.get();
}

// Each failing step stores its message through the comma operator and returns false; on success
// `error` is left untouched.
bool CupsServer::Start(QString* error) {
  const QString daemon = QStringLiteral("/usr/sbin/cupsd");
  if (!QFile::exists(daemon)) return *error = QStringLiteral("no cupsd"), false;
  if (!QFile::exists(QStringLiteral("/usr/lib/cups/filter/gziptoany")))
    return *error = QStringLiteral("no gziptoany filter"), false;
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/clanbook-cups-XXXXXX"));
  // The daemon works in this folder long after `dir` goes out of scope; the command given to
  // StopAtExit removes it.
  dir.setAutoRemove(false);
  if (!dir.isValid()) return *error = QStringLiteral("no temporary folder"), false;
  folder_ = dir.path();
  for (const char* sub : {"spool", "cache", "state", "tmp", "log", "out", "ppd"})
    QDir(folder_).mkpath(QString::fromLatin1(sub));
  // The filters run as an unprivileged user: they must reach these folders.
  for (const char* sub : {"", "/tmp", "/out"})
    QFile::setPermissions(folder_ + QString::fromLatin1(sub),
                          QFileDevice::Permissions(0x7777));
  // The server listens on a socket file alone, with no network port. Neither the locations nor the
  // policy ask for a login, so lpadmin can add queues without a password.
  const QString conf = QStringLiteral(
                           "Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                           .arg(Socket());
  // What the scheduler writes goes under the temporary folder, while its programs and data come
  // from the installed CUPS. FileDevice must be on because both queues print to file: addresses,
  // which the scheduler refuses otherwise.
  const QString files = QStringLiteral(
                            "ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                            "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                            "PageLog %1/log/page_log\nFileDevice Yes\nServerBin /usr/lib/cups\n"
                            "DataDir /usr/share/cups\n")
                            .arg(folder_);
  if (!WriteServerFile(folder_ + QStringLiteral("/cupsd.conf"), conf) ||
      !WriteServerFile(folder_ + QStringLiteral("/cups-files.conf"), files) ||
      !WriteServerFile(folder_ + QStringLiteral("/clanbook.ppd"), QString::fromLatin1(kDescription)))
    return *error = QStringLiteral("cannot write the configuration"), false;

  qint64 pid = 0;
  // With -f the scheduler stays in the foreground and does not fork, so `pid` is its own and the
  // later kill reaches it.
  if (!QProcess::startDetached(daemon,
                               {QStringLiteral("-f"), QStringLiteral("-c"), folder_ + QStringLiteral("/cupsd.conf"),
                                QStringLiteral("-s"), folder_ + QStringLiteral("/cups-files.conf")},
                               folder_, &pid))
    return *error = QStringLiteral("cupsd did not start"), false;
  // Registered before the waits below, so that a failure there still leaves the clean-up in place.
  // The short sleep lets the daemon end before its folder is deleted.
  StopAtExit(QStringLiteral("kill %1 >/dev/null 2>&1; sleep 0.2; rm -rf '%2'").arg(pid).arg(folder_).toStdString());
  // Set for the whole process: libcups calls made here and child processes then find this
  // scheduler instead of the system's.
  qputenv("CUPS_SERVER", QFile::encodeName(Socket()));

  // Limits that only end a server that never comes up: a machine whose every
  // core is busy may take long to start it.
  constexpr qint64 kStartLimitMs = 120000;
  // One clock serves both waits: if the socket takes 50 seconds to appear, 70 are left for adding
  // the queue.
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(Socket()) && clock.elapsed() < kStartLimitMs) QThread::msleep(50);
  QString output;
  bool added = false;
  // The socket file can exist before the scheduler answers, hence the retries. If the socket never
  // came, the time is already used up and this loop does not run.
  while (!added && clock.elapsed() < kStartLimitMs) {
    // After -p, the -E option enables the queue and lets it accept jobs; placed before it, the
    // same letter would ask for encryption.
    added = RunClient(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), QString::fromLatin1(kQueue), QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("file://") + JobFile(), QStringLiteral("-P"),
                       folder_ + QStringLiteral("/clanbook.ppd")},
                      &output);
    if (!added) QThread::msleep(100);
  }
  if (!added) {
    // The end of the scheduler's own log goes into the message, since lpadmin's output alone may
    // not show why the server failed.
    QFile log(folder_ + QStringLiteral("/log/error_log"));
    if (log.open(QIODevice::ReadOnly)) output += QString::fromUtf8(log.readAll().right(2000));
    return *error = QStringLiteral("lpadmin failed: ") + output, false;
  }
  // A second queue, the scheduler's default: the print dialog opens on it,
  // and a test picks kQueue from the dialog's list as a user does.
  const bool other = RunClient(QStringLiteral("lpadmin"),
                               {QStringLiteral("-p"), QString::fromLatin1(kDefaultQueue), QStringLiteral("-E"),
                                QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-P"),
                                folder_ + QStringLiteral("/clanbook.ppd")},
                               &output) &&
                     RunClient(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(kDefaultQueue)},
                               &output);
  if (!other) return *error = QStringLiteral("lpadmin failed: ") + output, false;
  return true;
}

// Succeeds only when the tool starts, ends within 60 seconds and exits with 0. `output` may be
// null; otherwise it receives standard output and errors together, after a failure too.
bool CupsServer::RunClient(const QString& tool, const QStringList& args, QString* output) const {
  QProcess client;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CUPS_SERVER"), Socket());
  client.setProcessEnvironment(env);
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(tool, args);
  const bool ok = client.waitForFinished(60000) && client.exitStatus() == QProcess::NormalExit &&
                  client.exitCode() == 0;
  if (output) *output = QString::fromUtf8(client.readAll());
  return ok;
}

// A file that is not there is no error, as the result of the removal is dropped.
void CupsServer::ClearJobFile() const { QFile::remove(JobFile()); }

// Polls until lpstat lists no pending job for kQueue. A failed lpstat counts as busy, and a limit
// of 0 returns false without asking. The job must be submitted before the call, because a queue
// that has not received it yet is idle as well.
bool CupsServer::WaitUntilIdle(int milliseconds) const {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QString output;
    if (RunClient(QStringLiteral("lpstat"), {QStringLiteral("-o"), QString::fromLatin1(kQueue)}, &output) &&
        output.trimmed().isEmpty())
      return true;
    QThread::msleep(100);
  }
  return false;
}

// The setting stays with the scheduler that all tests of the process share, so a test that turns
// jobs away has to accept them again.
bool CupsServer::SetAccepting(bool accepting) const {
  return RunClient(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"),
                   {QString::fromLatin1(kQueue)});
}

// Returns "name=value" texts for the newest job of kQueue, in the order the scheduler sends them,
// or an empty list when there is no answer or no job.
QStringList CupsServer::LastJobAttributes(const QStringList& names) const {
  std::vector<QByteArray> wanted;
  for (const QString& name : names) wanted.push_back(name.toLatin1());
  // Asked for whatever the caller wants, because the newest job is chosen by it.
  wanted.push_back("job-id");
  // These pointers borrow the bytes held in `wanted`, which has to stay unchanged until the
  // request is built.
  std::vector<const char*> keywords;
  for (const QByteArray& name : wanted) keywords.push_back(name.constData());
  const QByteArray uri = QByteArray("ipp://localhost/printers/") + kQueue;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  // Without "all" the scheduler reports only unfinished jobs, and a job already printed would be
  // missed.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(keywords.size()), nullptr,
                keywords.data());
  // The scheduler of this binary: CUPS_SERVER names its socket.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  // cupsDoRequest frees the request itself, even when it fails, so only a response needs deleting.
  if (!response) return {};
  // Each job is a group of its own; the latest has the highest id.
  int bestId = -1;
  QStringList best, current;
  int currentId = -1;
  // Ends one job's group and keeps it if its id is the highest so far: of 4, 7 and 5, the 7 stays.
  // A group without a job-id remains at -1 and cannot win.
  auto close = [&] {
    if (currentId > bestId) {
      bestId = currentId;
      best = current;
    }
    current.clear();
    currentId = -1;
  };
  for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
    // A nameless attribute is the separator between two groups.
    if (!ippGetName(a)) {
      close();
      continue;
    }
    // Skips the attributes that describe the response itself, such as its charset.
    if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
    const QString name = QString::fromLatin1(ippGetName(a));
    if (name == u"job-id") {
      // The id is kept aside and not listed, even if the caller asked for it. It may come anywhere
      // in the group, as the choice waits for the group's end.
      currentId = ippGetInteger(a, 0);
      continue;
    }
    // Values too long for this buffer are cut off.
    char text[1024];
    ippAttributeString(a, text, sizeof text);
    current << name + u'=' + QString::fromUtf8(text);
  }
  // No separator follows the last group, so it is closed here; otherwise a single job would never
  // be returned.
  close();
  ippDelete(response);
  return best;
}
