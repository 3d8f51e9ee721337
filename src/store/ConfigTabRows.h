#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Two plain row operations on the print-configuration table: a row whose
// tab column carries a typed text (the other columns fixed: genealogy "1",
// name "1", number 1, value "1"), and the tab column of every row.

// Adds the row; false (and the user told) when it could not be written.
bool InsertConfigTabRow(const QString& tab);
// The tab column of every row in table order; nothing when it cannot be read.
std::optional<QStringList> ReadConfigTabs();
