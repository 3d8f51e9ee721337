#pragma once
#include <QString>

class CTreeListData;

// What the new-genealogy and rename dialogs accept before they close. Each
// shows why it refuses and returns false; the dialog then stays open.

// A name for a new genealogy: not empty, not reserved, no path separator,
// not taken (" 该家谱存在 ").
bool AcceptNewGenealogyName(const CTreeListData& tree, const QString& name);

// An existing genealogy's name ("原家谱不存在，请重新填写" otherwise) and a new
// name accepted as for a new genealogy.
bool AcceptGenealogyRename(const CTreeListData& tree, const QString& oldName, const QString& newName);
