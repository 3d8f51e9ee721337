#pragma once
#include <QString>
#include <optional>

#include "store/QXDataBase.h"

// A read transaction on the shared connection of a database file (a
// read-only one for a file the program does not write, see
// CQXDataBase::ReadConnection): every
// read through that connection while it lives sees one state of the file,
// whatever other programs commit meanwhile. It begins nothing when a
// transaction is already open on the connection, whose reads see one state
// already.
class CReadSnapshot {
 public:
  explicit CReadSnapshot(const QString& file = QStringLiteral("systeminfo.db"));
  ~CReadSnapshot();
  CReadSnapshot(const CReadSnapshot&) = delete;
  CReadSnapshot& operator=(const CReadSnapshot&) = delete;

 private:
  CQXDataBase db_;
  bool begun_ = false;
};

// A number of the working folder's database that changes whenever another
// connection, of this program or another, commits to it; nothing when it
// cannot be read. Two equal answers: nothing was committed in between.
std::optional<long long> DatabaseDataVersion();

// Where the working folder's database stands: the shared connection it is
// read through, the rows that connection has changed, and the commits of
// other connections (DatabaseDataVersion). Two equal answers: nothing was
// written to the file in between, by this program or another. Nothing when
// it cannot be read.
struct DatabaseState {
  unsigned long long connection = 0;
  long long changes = 0;
  long long dataVersion = 0;
  bool operator==(const DatabaseState&) const = default;
};
std::optional<DatabaseState> DatabaseStateNow();
