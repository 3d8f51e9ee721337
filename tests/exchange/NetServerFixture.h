#pragma once
// A fresh working folder and fresh server tables for each network test, with
// config.ini naming the test server in both sections.
#include <gtest/gtest.h>

#include "PostgresServer.h"
#include "TestSupport.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "platform/IniFile.h"

inline const char kServerTables[] =
    "drop table if exists zp_family, zp_people, tb_genealogy, tb_person;"
    "create table zp_family (id integer, name text, add_time timestamp);"
    "create table zp_people (fid integer not null, id integer, number text, parent_id integer,"
    " name text, wife text, content text, page integer, pre text, row text, daid text, xiat text,"
    " address text, number_txt text, number_status integer, title text, bei text, father text,"
    " page_title text, shang text, xia text, sort integer, name_status integer, shang_page integer,"
    " xia_page integer, jiguan text, img bytea, wife_img bytea);"
    "create table tb_genealogy (gid integer, gname text, isdelete text);"
    "create table tb_person (pid integer, parentid integer, pname text, sex text, birthday text,"
    " deathday text, ancestralhome text, birthplace text, address text, spouse text,"
    " lineage integer, generation text, rank integer, father text, sun text, profession text,"
    " honour text, memo text, photo bytea, gid integer, isdelete integer);";

class NetServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = PostgresServer::Instance();
    if (!server) GTEST_SKIP() << PostgresServer::kUnavailable;
    QString error;
    ASSERT_TRUE(server->RunSql(QString::fromLatin1(kServerTables), &error)) << error.toStdString();
    WriteConfig();
  }

  // Both sections name the test server; the password is written as well.
  void WriteConfig(const QString& password = QString::fromLatin1(PostgresServer::kPassword)) {
    const QString file = NetConfigFile();
    for (const char* section : {"DATABASE", "DATABASE_2"}) {
      const QString s = QString::fromLatin1(section);
      IniFile::WriteString(s, QStringLiteral("SERVERNAME"), server->ServerName(), file);
      IniFile::WriteString(s, QStringLiteral("USER"), QString::fromLatin1(PostgresServer::kUser), file);
      IniFile::WriteString(s, QStringLiteral("PASSWORD"), password, file);
    }
    IniFile::WriteString(QStringLiteral("DATABASE"), QStringLiteral("DSNAME"),
                         QString::fromLatin1(PostgresServer::kDsn), file);
    IniFile::WriteString(QStringLiteral("DATABASE_2"), QStringLiteral("DBNAME"),
                         QString::fromLatin1(PostgresServer::kDatabase), file);
    IniFile::WriteString(QStringLiteral("DATABASE_2"), QStringLiteral("DRIVER"),
                         QString::fromLatin1(PostgresServer::kDriver), file);
  }

  void Sql(const QString& sql) {
    QString error;
    ASSERT_TRUE(server->RunSql(sql, &error)) << error.toStdString();
  }
  QStringList Rows(const QString& sql) { return server->Query(sql); }

  // A session of one dialog connected with the edits config.ini gives.
  void ConnectAndList(CNetDatabaseSession& session) {
    ASSERT_TRUE(session.Connect(session.ReadEdits())) << connection.LastError().toStdString();
    ASSERT_TRUE(session.ReadGenealogies()) << connection.LastError().toStdString();
    messages.clear();
  }

  PostgresServer* server = nullptr;
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CAdoConnection connection;
};
