#include "app/ExternalPrograms.h"

#include <QProcess>

#include "platform/dialog/FileChooser.h"

namespace {
ProcessStarter& Starter() {
  static ProcessStarter starter;
  return starter;
}
OpenFileChooser& Chooser() {
  static OpenFileChooser chooser;
  return chooser;
}
}  // namespace

bool StartDetachedProgram(const QString& program, const QString& workingFolder) {
  if (Starter()) return Starter()(program, workingFolder);
  return QProcess::startDetached(program, {}, workingFolder);
}

ProcessStarter SetProcessStarter(ProcessStarter starter) {
  ProcessStarter previous = std::move(Starter());
  Starter() = std::move(starter);
  return previous;
}

QString ChooseFileToOpen(QWidget* parent, const QString& filter) {
  if (Chooser()) return Chooser()(parent, filter);
  return ChooseExistingFile(parent, QString(), filter);
}

OpenFileChooser SetOpenFileChooser(OpenFileChooser chooser) {
  OpenFileChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}
