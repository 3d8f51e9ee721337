#pragma once
#include <QString>
#include <functional>

class CTreeListData;

// The procedures behind the four data-format commands, whose commands do
// nothing (CTreeListData::OnUpgradeDataFormat, OnUpgradeCustomerFormat and the
// main frame's two): nothing in the program calls them. Each runs in one
// transaction, reports failure instead of success, and never drops a table
// or a column that holds data.

enum class TextFormatDirection {
  SystemCodePageToUtf8,  // an older file's texts in GBK, copied in as UTF-8
  Utf8ToSystemCodePage,  // this program's texts, copied in as GBK (the older format)
};

// Receives the progress texts ("批量处理 家族树 ,行%d" ...) for the status bar.
using UpgradeProgress = std::function<void(const QString&)>;

// Adds the rows of the ten data tables of "systeminfo_bak.db" (any spelling)
// in the working folder to the database, converting every text. Asks first
// through the tree's confirmation.
bool ConvertDataFormat(CTreeListData& tree, TextFormatDirection direction,
                       const UpgradeProgress& progress = {});

// Brings the tables and views to the current shape (BringSchemaUpToDate),
// writes the default lookup lists the open genealogy lacks and creates
// ".\file". "升级成功  " on success.
bool UpgradeDatabaseSchema(CTreeListData* tree);
// The same shape change alone. "更新成功  " on success.
bool UpdateDatabaseSchema();
