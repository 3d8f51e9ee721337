#pragma once
#include <QString>
#include <functional>

class CTreeListData;

// The member import of a CSV file in the layout of the member export, and
// the spouse import of a file in the layout of the spouse export, into the
// open genealogy of data.
//
// Each import is one transaction: a refused line (its message names the line
// where its record starts, the header being line 1), a failed statement or a
// missing file leaves the database as it was. After a commit the genealogy
// is read again, so the tree and the maps show what was imported.

// Receives the status-bar text of a member import: "批量处理,行N" after each
// line N taken (the header is line 0), then an empty text once the import is
// over, for the status bar to show its usage hint again.
using ImportProgress = std::function<void(const QString&)>;

// Parent links are found by father, generation and grandfather or mother,
// among the genealogy's members and then those imported before from the
// same file. imported receives the number of members written.
bool ImportMembersFromCsv(CTreeListData& data, const QString& path, int* imported = nullptr,
                          const ImportProgress& progress = {});
// The same import without reading the genealogy again afterwards: the tree
// and the maps still show the genealogy as it was before the import.
bool ImportMembersIntoDatabase(CTreeListData& data, const QString& path, int* imported = nullptr,
                               const ImportProgress& progress = {});
// The import of a file the user chooses (`choose` asks for it; an empty
// answer is a cancelled choice): "请选择批量族谱文件！" and nothing imported
// when none was chosen.
bool ImportMembersFromChosenCsv(CTreeListData& data, const std::function<QString()>& choose,
                                int* imported = nullptr, const ImportProgress& progress = {});

// Every line becomes a spouse row of an existing member; each husband's
// spouse list is rebuilt from his spouse rows.
bool ImportSpousesFromCsv(CTreeListData& data, const QString& path, int* imported = nullptr);

// Shows "请先新建或打开族谱   !" and returns false when no genealogy is open.
bool CheckGenealogyOpenForExchange(const CTreeListData& data);
