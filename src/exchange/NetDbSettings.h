#pragma once
#include <QString>

// The settings of one remote genealogy database, read from one section of
// config.ini: [DATABASE] for the first database (an ODBC data source),
// [DATABASE_2] for the second (an ODBC driver named by DRIVER, FreeTDS
// unless set). A missing file, section or key reads as the empty text.
struct CNetDbSettings {
  QString server;     // SERVERNAME; "host,port" names a port
  QString database;   // DBNAME (second database)
  QString user;       // USER
  QString password;   // PASSWORD
  QString loginMode;  // WINMODAL (second database): 1 or more = integrated login
  QString driver;     // DRIVER (second database)
  QString dsn;        // DSNAME (first database)

  // Reads [DATABASE]: server, user, password and data source, each cut to 19
  // characters.
  void ReadDatabaseSection(const QString& file);
  // Reads [DATABASE_2]: server, database, user, password, login mode and
  // driver, each cut to 99 characters.
  void ReadDatabase2Section(const QString& file);

  bool IntegratedLogin() const;
};

// The settings file of the working folder.
QString NetConfigFile();
inline constexpr char kDefaultNetDriver[] = "FreeTDS";

// "DSN=<dsn>;Server=<server>;UID=<user>;PWD={<password>}".
QString FirstDatabaseConnectionString(const CNetDbSettings& settings);
// "Driver={<driver>};Server=<server>;Database=<database>;UID=...;PWD={...}",
// or "Trusted_Connection=yes" in place of UID and PWD for integrated login.
QString SecondDatabaseConnectionString(const CNetDbSettings& settings);
// The same string with the password shown as ***.
QString MaskPassword(const QString& connectionString);
