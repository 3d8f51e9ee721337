#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "LayoutDumpPdf.h"
#include "platform/FontSetup.h"
#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#if __has_include("store/QXDataBase.h")
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"
#include "store/WriteChecks.h"
#define DRIVER_HAVE_STORE 1
#endif

namespace {

struct Entry {
  QString usage;
  DriverFunction fn;
  DriverCommandRegistrar::Database database;
  DriverCommandRegistrar::Application application;
};

std::map<QString, Entry>& Commands() {
  static std::map<QString, Entry> commands;
  return commands;
}

QString& CurrentUsage() {
  static QString usage;
  return usage;
}

void PrintHelp() {
  PrintLine(QStringLiteral("usage: clanbook-driver [--dir FOLDER] [--no] [--hold FILE] [--hold-at write|open FILE] [--layout] COMMAND [ARGS...]"));
  for (const auto& [name, entry] : Commands()) PrintLine(QStringLiteral("  ") + entry.usage);
}

}  // namespace

DriverCommandRegistrar::DriverCommandRegistrar(const char* name, const char* usage,
                                               DriverFunction fn, Database database,
                                               Application application) {
  Commands()[QString::fromUtf8(name)] = Entry{QString::fromUtf8(usage), std::move(fn), database, application};
}

namespace {

// The database check runs beside the command (the open of a large genealogy
// would wait for it otherwise); the command answers nothing before it has.
// Writes wait for it on their own.
enum class CheckGate { None, Pending, Awaiting, Done };
CheckGate& Gate() {
  static CheckGate gate = CheckGate::None;
  return gate;
}
bool& PrintedWhileAwaiting() {
  static bool printed = false;
  return printed;
}

// Waits for the check before the command's first answer (or its end when it
// prints nothing). A damaged file ends the command at once with the one
// damage message: when it was found before this answer, this answer is that
// message; otherwise the check says it now.
bool PassCheckGate(const QString* answer) {
  if (Gate() != CheckGate::Pending) return true;
  Gate() = CheckGate::Awaiting;
#ifdef DRIVER_HAVE_STORE
  const bool sound = AwaitDatabaseCheck();
#else
  const bool sound = true;
#endif
  Gate() = CheckGate::Done;
  if (sound) return true;
  if (answer && !PrintedWhileAwaiting()) PrintLine(*answer);
  return false;
}

}  // namespace

void PrintLine(const QString& line) {
  if (Gate() == CheckGate::Awaiting) PrintedWhileAwaiting() = true;
  // Ended where it stands: a reader may still be at work on another thread,
  // and the file is left as it is, unclosed.
  if (!PassCheckGate(&line)) std::_Exit(kDriverFailed);
  const QByteArray bytes = line.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int UsageError(const DriverContext&) {
  std::fprintf(stderr, "usage: clanbook-driver %s\n", CurrentUsage().toUtf8().constData());
  return kDriverUsage;
}

bool ParseIntArgument(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The arguments are the commands' own: Qt would take some of them for
  // itself (--style N of the Ou commands is its widget style option).
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  DriverContext context;
  QString folder = QDir::currentPath();
  while (!args.isEmpty() && args.first().startsWith(QStringLiteral("--"))) {
    const QString option = args.takeFirst();
    if (option == QStringLiteral("--dir") && !args.isEmpty()) {
      folder = args.takeFirst();
    } else if (option == QStringLiteral("--no")) {
      context.answerNo = true;
    } else if (option == QStringLiteral("--hold") && !args.isEmpty()) {
      SetHoldFile(args.takeFirst());
    } else if (option == QStringLiteral("--hold-at") && args.size() >= 2 &&
               SetHoldPoint(args.at(0), args.at(1))) {
      args.remove(0, 2);
    } else if (option == QStringLiteral("--layout")) {
      // Recording every drawing call costs a book several times its print:
      // only the runs that read the layouts ask for them.
      LayoutDumpPdf::WriteLayouts(true);
    } else {
      PrintHelp();
      return kDriverUsage;
    }
  }
  // What needs no command is answered before the application object is made.
  if (args.isEmpty()) {
    PrintHelp();
    return kDriverUsage;
  }
  const QString name = args.takeFirst();
  if (name == QStringLiteral("help")) {
    PrintHelp();
    return kDriverOk;
  }
  const auto it = Commands().find(name);
  if (it == Commands().end()) {
    std::fprintf(stderr, "unknown command: %s\n", name.toUtf8().constData());
    PrintHelp();
    return kDriverUsage;
  }
  CurrentUsage() = it->second.usage;
  context.args = args;
  SetWorkingFolder(QDir(folder).absolutePath());
  SetMessageResponder([&context](const MessageRequest& r) {
    QString text = r.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    PrintLine(QStringLiteral("box: ") + r.caption + u'|' + text);
    if (r.buttons == MessageButtons::YesNo || r.buttons == MessageButtons::YesNoCancel)
      return context.answerNo ? IDNO : IDYES;
    if (r.buttons == MessageButtons::OkCancel) return context.answerNo ? IDCANCEL : IDOK;
    return IDOK;
  });
#ifdef DRIVER_HAVE_STORE
  // A damaged database fails every command, untouched (opening reports it);
  // one held by another program past the busy timeout, or in a folder that
  // cannot be written or locked, says so. The file is
  // opened first: its check then runs while the application object and the
  // fonts are set up.
  if (it->second.database == DriverCommandRegistrar::Database::Opened && QFileInfo(DatabasePath()).isFile()) {
    CQXDataBase db;
    if (!db.Connection()) {
      if (CQXDataBase::LastFailureHasCause()) ShowWriteFailure();
      return kDriverFailed;
    }
    Gate() = CheckGate::Pending;
  }
#endif
  int qtArgc = 1;
  std::unique_ptr<QCoreApplication> app;
  if (it->second.application == DriverCommandRegistrar::Application::DataOnly) {
    app = std::make_unique<QCoreApplication>(qtArgc, argv);
  } else {
    app = std::make_unique<QApplication>(qtArgc, argv);
    LoadFontAliases();
  }
#ifdef DRIVER_HAVE_STORE
  if (it->second.database == DriverCommandRegistrar::Database::Opened) FinishPendingSettingsWrites();
#endif
  int rc = it->second.fn(context);
  if (!PassCheckGate(nullptr)) rc = kDriverFailed;
#ifdef DRIVER_HAVE_STORE
  CQXDataBase::CloseAll();
#endif
  return rc;
}
