/*
 * Loads the settings of a remote database from config.ini and builds ODBC connection strings from
 * them. A section reader fills the struct first, then the string function of the same database
 * joins its parts with semicolons. Values that could break the keyword syntax go through the
 * bracing helper on the way. Masking relies on the form in which the login part writes the
 * password, so the two must change together.
 */
#include "exchange/NetDbSettings.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"

namespace {

// The reader buffers of the two sections, terminator included.
constexpr int kFirstBuffer = 20;
constexpr int kSecondBuffer = 100;

QString Read(const char* section, const char* key, const QString& file, int buffer) {
  return IniFile::GetString(QString::fromLatin1(section), QString::fromLatin1(key), QString(), file,
                            buffer);
}

// A value inside {...}: a closing brace is doubled, so nothing typed can end
// the value early and add keywords of its own.
QString Braced(const QString& value) {
  // The doubling comes before the outer braces are added, or the closing one would be doubled too:
  // a}b becomes {a}}b}.
  QString escaped = value;
  escaped.replace(u'}', QStringLiteral("}}"));
  return u'{' + escaped + u'}';
}

// A plain value may not carry the separator; braces keep it whole.
QString Plain(const QString& value) {
  // A value such as a;b is written {a;b}; one without these four characters stays bare.
  if (value.contains(u';') || value.contains(u'{') || value.contains(u'}') ||
      value.contains(u'='))
    return Braced(value);
  return value;
}

// "host,port" becomes Server=host;Port=port.
QString ServerPart(const QString& server) {
  // Only the first comma splits, and both halves are trimmed: "db1, 1433" gives
  // Server=db1;Port=1433. Without a comma no Port keyword is written.
  const int comma = server.indexOf(u',');
  if (comma < 0) return QStringLiteral("Server=") + Plain(server.trimmed());
  return QStringLiteral("Server=") + Plain(server.left(comma).trimmed()) + QStringLiteral(";Port=") +
         Plain(server.mid(comma + 1).trimmed());
}

// The password is braced even when it is plain or empty, because MaskPassword searches for
// "PWD={".
QString LoginPart(const CNetDbSettings& s) {
  return QStringLiteral("UID=") + Plain(s.user) + QStringLiteral(";PWD=") + Braced(s.password);
}

}  // namespace

void CNetDbSettings::ReadDatabaseSection(const QString& file) {
  server = Read("DATABASE", "SERVERNAME", file, kFirstBuffer);
  user = Read("DATABASE", "USER", file, kFirstBuffer);
  password = Read("DATABASE", "PASSWORD", file, kFirstBuffer);
  dsn = Read("DATABASE", "DSNAME", file, kFirstBuffer);
}

void CNetDbSettings::ReadDatabase2Section(const QString& file) {
  server = Read("DATABASE_2", "SERVERNAME", file, kSecondBuffer);
  database = Read("DATABASE_2", "DBNAME", file, kSecondBuffer);
  user = Read("DATABASE_2", "USER", file, kSecondBuffer);
  password = Read("DATABASE_2", "PASSWORD", file, kSecondBuffer);
  loginMode = Read("DATABASE_2", "WINMODAL", file, kSecondBuffer);
  driver = Read("DATABASE_2", "DRIVER", file, kSecondBuffer);
  // The fallback covers a missing DRIVER key and an empty one alike, since both read as the empty
  // text.
  if (driver.isEmpty()) driver = QString::fromLatin1(kDefaultNetDriver);
}

bool CNetDbSettings::IntegratedLogin() const { return WToI(loginMode) >= 1; }

QString NetConfigFile() { return QStringLiteral(".\\config.ini"); }

QString FirstDatabaseConnectionString(const CNetDbSettings& s) {
  return QStringLiteral("DSN=") + Plain(s.dsn) + u';' + ServerPart(s.server) + u';' + LoginPart(s);
}

QString SecondDatabaseConnectionString(const CNetDbSettings& s) {
  QString text = QStringLiteral("Driver=") + Braced(s.driver) + u';' + ServerPart(s.server) +
                 QStringLiteral(";Database=") + Plain(s.database) + u';';
  // Integrated login returns before the login part is added, so the string carries neither user
  // nor password.
  if (s.IntegratedLogin()) return text + QStringLiteral("Trusted_Connection=yes");
  return text + LoginPart(s);
}

QString MaskPassword(const QString& connectionString) {
  const int at = connectionString.indexOf(QStringLiteral("PWD={"));
  if (at < 0) return connectionString;
  // The braced value ends at a single closing brace (a doubled one is part of it).
  int end = at + 5;
  // For PWD={a}}b} the scan steps over the doubled brace as a pair and stops at the last one, so
  // the whole value is replaced. If no single closing brace is found, everything to the end of the
  // string is masked.
  while (end < connectionString.size()) {
    if (connectionString[end] == u'}') {
      if (end + 1 < connectionString.size() && connectionString[end + 1] == u'}') {
        end += 2;
        continue;
      }
      break;
    }
    ++end;
  }
  return connectionString.left(at) + QStringLiteral("PWD=***") + connectionString.mid(end + 1);
}
