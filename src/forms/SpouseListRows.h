#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The spouse list dialog's table: every spouse of a genealogy whose husband
// is a member and whose spouse order is one of its words, one row each.

// The column headers; the contact column is labelled from key.ini
// ([CONTENT] IDC_LIVE, "通讯方式" when absent), read at each call.
QStringList SpouseListHeaders();

// The rows as the list shows them, the highest generation first and within
// one the highest spouse order first. Empty when the rows cannot be read.
std::vector<QStringList> ReadSpouseListRows(const QString& genealogy);
