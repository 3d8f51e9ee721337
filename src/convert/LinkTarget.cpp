#include "convert/LinkTarget.h"

#include <QProcess>

namespace {

QString ErrorText(int code) {
  switch (code) {
    case 0: return QStringLiteral("The operating system is out\nof memory or resources.");
    case 2: return QStringLiteral("The specified file was not found.");
    case 3: return QStringLiteral("The specified path was not found.");
    case 5: return QStringLiteral("The operating system denied\naccess to the specified file.");
    case 8: return QStringLiteral("There was not enough memory to complete the operation.");
    case 11:
      return QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26: return QStringLiteral("A sharing violation occurred. ");
    case 27: return QStringLiteral("The filename association is\nincomplete or invalid.");
    case 28:
      return QStringLiteral(
          "The DDE transaction could not\nbe completed because the request timed out.");
    case 29: return QStringLiteral("The DDE transaction failed.");
    case 30:
      return QStringLiteral(
          "The DDE transaction could not\nbe completed because other DDE transactions\n"
          "were being processed.");
    case 31:
      return QStringLiteral("There is no application associated\nwith the given filename extension.");
    case 32: return QStringLiteral("The specified dynamic-link library was not found.");
    default: return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
  }
}

}  // namespace

QString LinkOpenErrorMessage(int code) {
  return QStringLiteral("Unable to open hyperlink:\n\n") + ErrorText(code);
}

namespace {

// One argument with %s replaced by the target and %% by %; `used` tells
// whether a %s was there.
QString Substitute(const QString& argument, const QString& target, bool& used) {
  QString out;
  for (int i = 0; i < argument.size(); ++i) {
    if (argument[i] == u'%' && i + 1 < argument.size()) {
      if (argument[i + 1] == u's') {
        out += target;
        used = true;
        ++i;
        continue;
      }
      if (argument[i + 1] == u'%') {
        out += u'%';
        ++i;
        continue;
      }
    }
    out += argument[i];
  }
  return out;
}

}  // namespace

QList<QStringList> BrowserCommands(const QString& browserVariable, const QString& target) {
  QList<QStringList> commands;
  for (const QString& command : browserVariable.split(u':', Qt::SkipEmptyParts)) {
    const QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) continue;
    QStringList arguments;
    bool used = false;
    for (const QString& word : words) arguments << Substitute(word, target, used);
    if (!used) arguments << target;
    commands << arguments;
  }
  return commands;
}
