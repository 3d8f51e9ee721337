#pragma once
#include <QString>
#include <QStringList>

// A PostgreSQL server of its own for the network database tests: started on
// first use in a temporary folder, listening on 127.0.0.1 at a free port,
// stopped when the test binary ends (one server per binary). It also writes
// the ODBC set-up the tests connect through: a driver file (ODBCSYSINI) that
// names the PostgreSQL driver "PostgreSQL Unicode", and a data-source file
// (ODBCINI) with the data source kDsn.
class PostgresServer {
 public:
  static constexpr char kUser[] = "clanbook";
  static constexpr char kPassword[] = "clanbook-pw";
  static constexpr char kDatabase[] = "clanbook";
  static constexpr char kDsn[] = "clanbook_pg";
  static constexpr char kDriver[] = "PostgreSQL Unicode";
  static constexpr char kUnavailable[] =
      "PostgreSQL test server unavailable: install postgresql odbc-postgresql";

  // The running server; null when it cannot run here (the packages are
  // missing), with the reason in StartError().
  static PostgresServer* Instance();
  static QString StartError();

  int Port() const { return port_; }
  // "127.0.0.1,PORT", as config.ini's SERVERNAME names it.
  QString ServerName() const;
  // Runs a client tool of the server's folder (psql, createdb, ...) against
  // it as kUser; false (and the output in `output`) when it failed.
  bool RunClient(const QString& tool, const QStringList& args, QString* output = nullptr) const;
  // Runs SQL with psql; false (and the output in `error`) when it failed.
  bool RunSql(const QString& sql, QString* error = nullptr) const;
  // The first column of the rows of a query, one text per row.
  QStringList Query(const QString& sql) const;

 private:
  PostgresServer() = default;
  bool Start(QString* error);

  QString folder_;
  QString binaries_;
  int port_ = 0;
};

// Skips the current test when the server cannot run.
#define REQUIRE_POSTGRES()                                       \
  PostgresServer* const pg = PostgresServer::Instance();         \
  if (!pg) GTEST_SKIP() << PostgresServer::kUnavailable << " (" \
                        << PostgresServer::StartError().toStdString() << ")"
