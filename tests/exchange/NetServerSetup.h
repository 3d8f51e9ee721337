/*
 * Supplies what a network session needs before it can connect: SQL text that drops and recreates
 * four tables, and a function that writes the connection settings. The SQL is only a constant, so
 * a caller has to run it on the server itself, while the function writes straight into the file
 * NetConfigFile names. Neither step depends on the other, but both have to be done before a
 * session connects and reads.
 */
#pragma once
// The server tables of the two network databases and a config.ini naming the
// test server, shared by the network tests and the network benchmark.
#include <QString>

#include "PostgresServer.h"
#include "exchange/NetDbSettings.h"
#include "platform/IniFile.h"

// Dropping with "if exists" lets the same batch run on a new server and on one that still holds an
// earlier test's rows. No key is declared, and in zp_people only fid must be given, so a test can
// insert a row with just fid, id and name.
inline const char kNetServerTables[] =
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

// Both sections of the working folder's config.ini name the test server.
inline void WriteNetConfig(const PostgresServer& server,
                           const QString& password = QString::fromLatin1(PostgresServer::kPassword)) {
  const QString file = NetConfigFile();
  // The loop writes the keys that both sections share; the keys that differ follow it.
  for (const char* section : {"DATABASE", "DATABASE_2"}) {
    const QString s = QString::fromLatin1(section);
    IniFile::WriteString(s, QStringLiteral("SERVERNAME"), server.ServerName(), file);
    IniFile::WriteString(s, QStringLiteral("USER"), QString::fromLatin1(PostgresServer::kUser), file);
    IniFile::WriteString(s, QStringLiteral("PASSWORD"), password, file);
  }
  // The first database is reached through a data source name, the second through a driver and a
  // database name.
  IniFile::WriteString(QStringLiteral("DATABASE"), QStringLiteral("DSNAME"),
                       QString::fromLatin1(PostgresServer::kDsn), file);
  IniFile::WriteString(QStringLiteral("DATABASE_2"), QStringLiteral("DBNAME"),
                       QString::fromLatin1(PostgresServer::kDatabase), file);
  IniFile::WriteString(QStringLiteral("DATABASE_2"), QStringLiteral("DRIVER"),
                       QString::fromLatin1(PostgresServer::kDriver), file);
}
