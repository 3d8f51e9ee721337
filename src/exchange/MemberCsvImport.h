#pragma once
#include <QString>

class CTreeListData;

// The member import of a CSV file in the layout of the member export, and
// the spouse import of a file in the layout of the spouse export, into the
// open genealogy of data.
//
// Each import is one transaction: a refused line (its message names the line
// where its record starts, the header being line 1), a failed statement or a
// missing file leaves the database as it was. After a commit the genealogy
// is read again, so the tree and the maps show what was imported.

// Parent links are found by father, generation and grandfather or mother,
// among the genealogy's members and then those imported before from the
// same file. imported receives the number of members written.
bool ImportMembersFromCsv(CTreeListData& data, const QString& path, int* imported = nullptr);
// The same import without reading the genealogy again afterwards: the tree
// and the maps still show the genealogy as it was before the import.
bool ImportMembersIntoDatabase(CTreeListData& data, const QString& path, int* imported = nullptr);

// Every line becomes a spouse row of an existing member; each husband's
// spouse list is rebuilt from his spouse rows.
bool ImportSpousesFromCsv(CTreeListData& data, const QString& path, int* imported = nullptr);

// Shows "请先新建或打开族谱   !" and returns false when no genealogy is open.
bool CheckGenealogyOpenForExchange(const CTreeListData& data);
