#pragma once
// A fresh working folder and fresh server tables for each network test, with
// config.ini naming the test server in both sections.
#include <gtest/gtest.h>

#include "NetServerSetup.h"
#include "PostgresServer.h"
#include "TestSupport.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "platform/IniFile.h"

class NetServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = PostgresServer::Instance();
    if (!server) GTEST_SKIP() << PostgresServer::kUnavailable;
    QString error;
    ASSERT_TRUE(server->RunSql(QString::fromLatin1(kNetServerTables), &error)) << error.toStdString();
    WriteConfig();
  }

  // Both sections name the test server; the password is written as well.
  void WriteConfig(const QString& password = QString::fromLatin1(PostgresServer::kPassword)) {
    WriteNetConfig(*server, password);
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
