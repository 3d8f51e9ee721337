#pragma once
#include <QString>

class CTransaction;

// Stores the root row of a genealogy's tree (its name, id and parent id -1)
// inside the caller's transaction, unless one is stored already: a second
// root row would stand the genealogy twice at the top of its tree. False
// when the check or the insert cannot run.
bool WriteGenealogyRoot(CTransaction& tx, const QString& genealogy, const QString& maleWord);
