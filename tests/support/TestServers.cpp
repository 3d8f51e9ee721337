#include "TestServers.h"

#include <QFile>
#include <cstdlib>
#include <vector>

bool WriteServerFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(text.toUtf8()) >= 0;
}

namespace {

std::vector<std::string>& StopCommands() {
  static std::vector<std::string> commands;
  return commands;
}

void RunStopCommands() {
  for (const std::string& command : StopCommands()) (void)std::system(command.c_str());
}

}  // namespace

void StopAtExit(std::string command) {
  if (StopCommands().empty()) std::atexit(RunStopCommands);
  StopCommands().push_back(std::move(command));
}
