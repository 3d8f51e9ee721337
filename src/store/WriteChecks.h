#pragma once
#include <QString>
#include <initializer_list>
#include <optional>

struct sqlite3;
class CTransaction;
class CTreeListData;

// Another copy of the program may rename or delete the genealogy, or a
// member, that this copy shows. A write checks, inside its transaction,
// that what it names is still stored as shown; otherwise it writes nothing,
// says "族谱数据已被其他程序修改，请重新打开族谱！" and the tree reads the
// genealogy again.

// Whether the genealogy has rows, on the shared connection (inside a
// transaction it sees that transaction's writes); nothing when unreadable.
std::optional<bool> GenealogyStored(const QString& name);

// Inside a write's transaction, before it writes: whether the open
// genealogy is still stored under its name, and each named member (the
// parent a write names, the member it changes) still by the id this copy
// shows. When not, the unit is failed and the cause noted for
// ShowWriteFailure.
bool StillAsShown(const CTreeListData& data, CTransaction& tx,
                  std::initializer_list<QString> members = {});
// The same check for a caller already inside its transaction.
bool StillAsShown(const CTreeListData& data, std::initializer_list<QString> members);

// Notes that a write was refused because another copy changed what it
// names: ShowWriteFailure then says so.
void NoteChangedElsewhere();
bool LastWriteFoundChangedElsewhere();

// After a write that did not commit: ShowWriteFailure; when another copy
// changed the genealogy, the tree reads it again (closed when it is gone),
// unless a page's save, running inside a change of selection, asks not to.
void ReportFailedWrite(CTreeListData& data, bool reloadTree = true);

// For statements run on a connection's handle directly: notes why a step
// failed (a lock held too long; a damaged file, which then refuses every
// later operation and is reported).
void NoteStepFailure(sqlite3* db, int rc);

// Waits for the quick check of the working folder's database, which runs
// beside the program's work once the file is open: false, with the damage
// said, when the file is damaged.
bool AwaitDatabaseCheck();

// How many times this process has said that a database file is damaged: an
// operation of several reads that fails says so itself only when none of
// its reads has said it already.
unsigned long long DamageSaidCount();
