#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Exit codes of the driver.
enum DriverExit { kDriverOk = 0, kDriverFailed = 1, kDriverUsage = 2 };

struct DriverContext {
  QStringList args;       // the command's arguments, without the command name
  bool answerNo = false;  // --no: question boxes are answered No
};

using DriverFunction = std::function<int(DriverContext&)>;

// Registers a command at static-initialisation time; every Commands*.cpp of
// this folder declares its commands with DRIVER_COMMAND.
struct DriverCommandRegistrar {
  enum class Database { Opened, Untouched };
  // Windows: the command draws, measures text or shows a form, and runs in a
  // widget application with the fonts set up. DataOnly: it reads and writes
  // the database and files only; the windowing layer and the font set-up are
  // not started, as the program's own window has them running already when a
  // user asks for the same work.
  enum class Application { Windows, DataOnly };
  DriverCommandRegistrar(const char* name, const char* usage, DriverFunction fn,
                         Database database = Database::Opened, Application application = Application::Windows);
};

#define DRIVER_CONCAT2(a, b) a##b
#define DRIVER_CONCAT(a, b) DRIVER_CONCAT2(a, b)
// __COUNTER__, not __LINE__: sources of one batch share a translation unit.
#define DRIVER_COMMAND(name, usage, fn) \
  static DriverCommandRegistrar DRIVER_CONCAT(driverCommand_, __COUNTER__)(name, usage, fn)
// A command that reads neither the genealogy nor key.ini (a number, a date,
// an era): it neither opens the database nor waits for the check of the whole
// file, which takes seconds on a large genealogy.
#define DRIVER_COMMAND_WITHOUT_DATABASE(name, usage, fn)                     \
  static DriverCommandRegistrar DRIVER_CONCAT(driverCommand_, __COUNTER__)( \
      name, usage, fn, DriverCommandRegistrar::Database::Untouched)

// A command of the database and files alone (see Application::DataOnly).
#define DRIVER_COMMAND_OF_DATA(name, usage, fn)                               \
  static DriverCommandRegistrar DRIVER_CONCAT(driverCommand_, __COUNTER__)( \
      name, usage, fn, DriverCommandRegistrar::Database::Opened,            \
      DriverCommandRegistrar::Application::DataOnly)

// Prints one UTF-8 line on standard output.
void PrintLine(const QString& line);
// Prints the usage line of the running command and returns kDriverUsage.
int UsageError(const DriverContext& context);
// A whole decimal number of the command line; false when the text is none.
bool ParseIntArgument(const QString& text, int& value);
