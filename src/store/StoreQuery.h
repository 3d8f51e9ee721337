#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "store/SqlValue.h"

class CQXDataBase;

// Small read helpers over the shared connection. ForEachRow and HasRow are
// for the write operations, which must tell "no row" from "could not read".

// Runs a query and hands every row to onRow. False when not connected, the
// query failed or a row could not be read (onRow then saw only some rows).
bool ForEachRow(const QString& sql, const SqlArgs& args,
                const std::function<void(CQXDataBase&)>& onRow);
// Whether the query finds a row; nothing when it cannot run.
std::optional<bool> HasRow(const QString& sql, const SqlArgs& args);
// The named column of the last row the query reads; empty when there is
// none or the query cannot run.
QString LastValue(const QString& sql, const SqlArgs& args, const char* column);
// Tells the user that rows of the database file could not be read, so what
// was read of it is not all of it.
void ShowUnreadableDatabase();
